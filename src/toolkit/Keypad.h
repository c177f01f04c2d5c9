// Entering a number by keys. KeypadPopup draws it.
#pragma once

#include "Callout.h"

class Keypad : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString field READ field NOTIFY fieldChanged)
    Q_PROPERTY(QString entry READ entry NOTIFY entryChanged)
public:
    using Callout::Callout;

    /// The objectName of the control being edited, at which the keypad is anchored.
    QString field() const { return m_field; }
    QString entry() const { return m_entry; }

    /// Opens the keypad on the control's present text, which a cancel gives back.
    void edit(const QString &field, const QString &text);

    /// One key: a digit or the decimal point. A second point is ignored.
    Q_INVOKABLE virtual void Bind(const QString &key);
    /// Text from the device's keyboard, cut after two decimals. The comma and the Arabic decimal sign are the
    /// point, and Arabic-Indic digits are digits.
    Q_INVOKABLE void type(const QString &text);
    Q_INVOKABLE virtual void clear();
    Q_INVOKABLE virtual void accept();
    /// The control takes back the text that it had when the keypad opened.
    void dismiss() override;

signals:
    void fieldChanged();
    void entryChanged();
    /// A key changed the entry; the control being edited shows it at once.
    void keyed(const QString &entry);
    /// An empty entry and a lone point are 0.
    void accepted(double number);

protected:
    void setEntry(const QString &entry);
    /// Closes it, leaving the control as the keys made it.
    void finish();
    /// Says, when the entry is no number, that it is none.
    bool refusesEntry() const;

private:
    QString m_field;
    QString m_before;
    QString m_entry = "0";
};
