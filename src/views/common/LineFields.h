// The four numbers of a line being entered, with the steppers and the keypad that change them.
#pragma once

#include "Keypad.h"
#include "StockTrans.h"

#include <array>

/// The numbers are held as the texts shown, since the keypad writes into them key by key.
class LineFields : public QObject {
    Q_OBJECT
public:
    enum Field { Quantity, Bonus, Price, SecondUnit };

    explicit LineFields(View *owner);

    Keypad *keypad() { return &m_keypad; }
    QString text(Field field) const { return m_texts[field]; }
    /// A lone point or an empty field is 0.
    double number(Field field) const;

    void show(const StockTrans &line);
    /// The line with the four numbers as they read now.
    StockTrans applied(StockTrans line) const;

    /// Never goes below 0.
    void step(Field field, int by);
    /// Opens the keypad at the control of that objectName.
    void edit(Field field, const QString &control);

signals:
    void changed();
    /// A stepper or the keypad's OK has finished an entry.
    void entered();

private:
    void setText(Field field, const QString &text);
    void enter(Field field, double number);

    std::array<QString, 4> m_texts{"0", "0", "0", "0"};
    Field m_edited = Quantity;
    Keypad m_keypad;
};
