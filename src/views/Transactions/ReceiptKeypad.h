// The receipt screen's keypad: it has no point key, and it knows the parts of a date.
#pragma once

#include "Keypad.h"

class ReceiptKeypad : public Keypad {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
public:
    /// What the edited field holds, which decides how an entry is taken.
    enum Kind { Amount, WholeNumber, Day, Month, Year };
    Q_ENUM(Kind)

    using Keypad::Keypad;

    void edit(const QString &field, const QString &text, Kind kind);

    void Bind(const QString &key) override;
    void clear() override;
    void accept() override;

signals:
    /// The field takes this text.
    void entered(const QString &field, const QString &text);

private:
    Kind m_kind = WholeNumber;
};
