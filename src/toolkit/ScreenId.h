// How one screen names another, and what it may hand to it.
#pragma once

#include <QString>

#include <optional>

/// A screen's class name. Pushing by identifier spares a screen the other's header.
struct ScreenId {
    const char *name = nullptr;

    template <typename Screen>
    static ScreenId of()
    {
        return {Screen::staticMetaObject.className()};
    }
};

/// The data record of a push.
struct ScreenData {
    /// The customer's name.
    QString Nam;
    /// The customer's code as number text; for the receipt screen, his name.
    QString Cod;
    /// The service address, for the upload hub.
    QString URL;
    /// 1 hides the action bar of the screen that hosts the pushed one.
    int ShowMainTab = 0;
    /// The customer's code, for the receipt screen.
    std::optional<double> value;
};
