/*
 * Keeps a map from class name to layout address and factory, filled by add() and read by the other
 * functions.
 */
#include "ScreenRegistry.h"

#include "View.h"

#include <QMap>

namespace {

struct Entry {
    ScreenId id;
    QUrl layout;
    View *(*create)() = nullptr;
};

QMap<QByteArray, Entry> &entries()
{
    // Made at the first call, so add() also works while static objects are still being
    // initialised.
    static QMap<QByteArray, Entry> entries;
    return entries;
}

} // namespace

void ScreenRegistry::add(ScreenId id, const char *module, View *(*create)())
{
    const QUrl layout(QStringLiteral("qrc:/qt/qml/Vendaro/%1/%2Page.qml").arg(module, id.name));
    entries().insert(id.name, {id, layout, create});
}

QList<ScreenId> ScreenRegistry::all()
{
    QList<ScreenId> ids;
    for (const Entry &entry : std::as_const(entries()))
        ids.append(entry.id);
    return ids;
}

View *ScreenRegistry::create(ScreenId id)
{
    // An unknown name gives a default Entry, whose create is null.
    const auto create = entries().value(id.name).create;
    return create ? create() : nullptr;
}

QUrl ScreenRegistry::layoutOf(const View &view)
{
    return entries().value(view.metaObject()->className()).layout;
}
