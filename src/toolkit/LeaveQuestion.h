// Asks before a screen is left with what the salesman has entered and not saved.
#pragma once

#include "Callout.h"

#include <functional>

/// ConfirmPopup draws it. The back control calls ask(), the device's back action asks by itself.
class LeaveQuestion : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
public:
    /// `hasEntries` says whether leaving now would lose something.
    LeaveQuestion(View *owner, std::function<bool()> hasEntries);

    /// Leaves at once when nothing would be lost.
    Q_INVOKABLE void ask();
    /// The salesman has said that he leaves.
    Q_INVOKABLE void leave();

    bool asksBeforeLeaving(const View &next) override;

private:
    /// Says whether it opened.
    bool opensWhenNeeded();

    View *m_owner;
    std::function<bool()> m_hasEntries;
};
