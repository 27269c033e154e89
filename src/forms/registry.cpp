/*
 * Keeps the program's windows and its one frame window by name, creating each from its registered
 * factory on first request. Each entry follows its window through a QPointer and owns it through a
 * unique_ptr until handOver releases it. The first creation of a window or of the frame connects
 * closeAll to aboutToQuit. The free functions at the end are the calls that windows make on each
 * other by name, all going through the single instance.
 */
#include "forms/registry.h"

#include "forms/form.h"
#include "forms/mdiframe.h"

#include <QCoreApplication>
#include <QDebug>

namespace forms {

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

Registry::~Registry()
{
    // Widgets cannot be destroyed once the application is gone: what is left at the very end of the
    // process is left to the system.
    if (!QCoreApplication::instance()) {
        // Releasing without deleting leaves these widgets to the end of the process, so nothing
        // touches Qt once the application is gone.
        for (auto& [name, entry] : forms_)
            (void)entry.owned.release();
        (void)frame_.release();
    }
}

void Registry::tearDownOnQuit()
{
    // This is connected once, and only when an application exists. The application is also the
    // context object, so the connection ends with it.
    if (tearDownConnected_ || !QCoreApplication::instance())
        return;
    tearDownConnected_ = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                     [this] { closeAll(); });
}

void Registry::add(const QString& name, FormFactory factory)
{
    factories_[name] = std::move(factory);
}

void Registry::setFrame(FrameFactory factory)
{
    frameFactory_ = std::move(factory);
}

bool Registry::has(const QString& name) const
{
    return factories_.count(name) != 0;
}

QStringList Registry::names() const
{
    QStringList result;
    for (const auto& [name, factory] : factories_)
        result << name;
    return result;
}

Form& Registry::form(const QString& name)
{
    // A window destroyed elsewhere leaves a null QPointer. existing then reports none, and a fresh
    // window is made in the same entry.
    if (Form* made = existing(name))
        return *made;
    auto factory = factories_.find(name);
    // qFatal aborts the program, so an unknown name never returns from here.
    if (factory == factories_.end())
        qFatal("no window is registered under the name %s", qPrintable(name));
    tearDownOnQuit();
    Entry& entry = forms_[name];
    entry.owned = factory->second();
    entry.form = entry.owned.get();
    return *entry.form;
}

Form* Registry::existing(const QString& name) const
{
    auto found = forms_.find(name);
    return found == forms_.end() ? nullptr : found->second.form.data();
}

void Registry::handOver(Form& form)
{
    for (auto& [name, entry] : forms_)
        if (entry.owned.get() == &form)
            (void)entry.owned.release();
}

MdiFrame& Registry::frame()
{
    if (!frame_) {
        if (!frameFactory_)
            qFatal("the program has no frame window");
        tearDownOnQuit();
        frame_ = frameFactory_();
    }
    return *frame_;
}

void Registry::endProgram()
{
    if (end_) {
        end_();
        return;
    }
    QCoreApplication::exit(0);
}

void Registry::closeAll()
{
    // Every window is hidden before any is destroyed. A window the frame owns is deleted through
    // its QPointer, which deletes nothing if the window is already gone.
    for (auto& [name, entry] : forms_)
        if (entry.form)
            entry.form->hide();
    for (auto& [name, entry] : forms_) {
        if (entry.owned)
            entry.owned.reset();
        else
            delete entry.form.data(); // inside the frame: taken out of its tree
    }
    forms_.clear();
    frame_.reset();
}

void show(const QString& name)
{
    Registry::instance().form(name).Show();
}

void hide(const QString& name)
{
    if (Form* f = Registry::instance().existing(name))
        f->Hide();
}

bool isRegistered(const QString& name)
{
    return Registry::instance().has(name);
}

void setFrameVisible(bool visible)
{
    Registry::instance().frame().SetVisible(visible);
}

bool frameVisible()
{
    // This uses existingFrame, so asking does not create the frame, unlike setFrameVisible.
    MdiFrame* frame = Registry::instance().existingFrame();
    return frame && frame->Visible();
}

void endProgram()
{
    Registry::instance().endProgram();
}

} // namespace forms
