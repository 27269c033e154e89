#include "forms/pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <memory>

namespace forms::pictures {

namespace {

QString pathOf(const QString& role)
{
    return QStringLiteral(":/assets/%1.svg").arg(role);
}

QSvgRenderer* renderer(const QString& role)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.find(role);
    if (found != cache.end())
        return found->get();
    std::shared_ptr<QSvgRenderer> made;
    if (QFile::exists(pathOf(role))) {
        made = std::make_shared<QSvgRenderer>(pathOf(role));
        if (!made->isValid())
            made.reset();
    }
    cache.insert(role, made);
    return made.get();
}

QSet<QString>& used()
{
    static QSet<QString> roles;
    return roles;
}

} // namespace

bool exists(const QString& role)
{
    return renderer(role) != nullptr;
}

void paint(QPainter& painter, const QString& role, const QRectF& target)
{
    if (QSvgRenderer* r = renderer(role))
        r->render(&painter, target);
}

QSizeF naturalSize(const QString& role)
{
    QSvgRenderer* r = renderer(role);
    return r ? QSizeF(r->defaultSize()) : QSizeF();
}

void use(const QString& role)
{
    used().insert(role);
}

QStringList usedRoles()
{
    QStringList roles(used().begin(), used().end());
    roles.sort();
    return roles;
}

QStringList missingRoles()
{
    QStringList missing;
    for (const QString& role : usedRoles())
        if (!exists(role))
            missing << role;
    return missing;
}

} // namespace forms::pictures
