// Which class and which layout belong to each screen identifier.
#pragma once

#include "ScreenId.h"

#include <QStringList>
#include <QUrl>

class View;

namespace ScreenRegistry {

void add(ScreenId id, const char *module, View *(*create)());

/// Registers a screen whose layout is <Class>Page.qml in the QML module Vendaro.<module>.
template <typename Screen>
void add(const char *module)
{
    add(ScreenId::of<Screen>(), module, []() -> View * { return new Screen; });
}

QList<ScreenId> all();

/// A new instance for the caller to own; null for an identifier that is not registered.
View *create(ScreenId id);
QUrl layoutOf(const View &view);

} // namespace ScreenRegistry
