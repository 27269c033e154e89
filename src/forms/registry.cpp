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
    auto found = forms_.find(name);
    if (found != forms_.end())
        return *found->second;
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        qFatal("no window is registered under the name %s", qPrintable(name));
    Form& made = *(forms_[name] = factory->second());
    return made;
}

Form* Registry::existing(const QString& name) const
{
    auto found = forms_.find(name);
    return found == forms_.end() ? nullptr : found->second.get();
}

MdiFrame& Registry::frame()
{
    if (!frame_) {
        if (!frameFactory_)
            qFatal("the program has no frame window");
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
    for (auto& [name, form] : forms_)
        form->hide();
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
    MdiFrame* frame = Registry::instance().existingFrame();
    return frame && frame->Visible();
}

void endProgram()
{
    Registry::instance().endProgram();
}

} // namespace forms
