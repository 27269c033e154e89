#pragma once

#include <QHash>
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

private:
    Registry() = default;
    std::map<QString, FormFactory> factories_;
    std::map<QString, std::unique_ptr<Form>> forms_;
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
