// The receipt screen's keypad: it has no point key, and it knows the parts of a date.
#pragma once

#include "Keypad.h"

class ReceiptKeypad : public Keypad {
    Q_OBJECT
public:
    using Keypad::Keypad;

    void Bind(const QString &key) override;
    void clear() override;
    void accept() override;

signals:
    /// The field takes this text.
    void entered(const QString &field, const QString &text);
};
