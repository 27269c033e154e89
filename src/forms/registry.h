#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace forms {

class Form;
class MdiFrame;

// The program's windows by name. A window is created the first time it is needed and kept until the
// program ends; windows never know each other's classes, they meet here by name.
// Each window has one owner: the registry, until the frame takes the window inside; from then on the
// frame's widget tree owns it and the registry only follows it. Everything is torn down when the
// application is about to quit, while Qt is still there to take the widgets down.
class Registry {
public:
    using FormFactory = std::function<std::unique_ptr<Form>()>;
    using FrameFactory = std::function<std::unique_ptr<MdiFrame>()>;

    static Registry& instance();

    void add(const QString& name, FormFactory factory);
    void setFrame(FrameFactory factory);
    bool has(const QString& name) const;
    QStringList names() const;

    // The window of that name, created (not loaded) on first use.
    Form& form(const QString& name);
    // The window of that name if it has been created.
    Form* existing(const QString& name) const;
    MdiFrame& frame();
    MdiFrame* existingFrame() const { return frame_.get(); }

    // Ends the program; tests replace what that means.
    void setEndHandler(std::function<void()> handler) { end_ = std::move(handler); }
    void endProgram();

    // Destroys every window (between tests, and when the program ends); factories stay.
    void closeAll();

    // The frame's widget tree takes over a window placed inside it; the registry stops owning it.
    void handOver(Form& form);

private:
    Registry() = default;
    ~Registry();
    void tearDownOnQuit();

    struct Entry {
        QPointer<Form> form;         // null once the window is gone, whoever destroyed it
        std::unique_ptr<Form> owned; // empty once the frame owns the window
    };
    std::map<QString, FormFactory> factories_;
    std::map<QString, Entry> forms_;
    bool tearDownConnected_ = false;
    FrameFactory frameFactory_;
    std::unique_ptr<MdiFrame> frame_;
    std::function<void()> end_;
};

// What the windows do with each other, by name.
void show(const QString& name);
void hide(const QString& name);
bool isRegistered(const QString& name);
void setFrameVisible(bool visible);
bool frameVisible();
void endProgram();

} // namespace forms
