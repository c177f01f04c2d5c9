// The values being entered for the current item or offer, with their steppers, keypad and remark box.
#pragma once

#include "Keypad.h"
#include "StockTrans.h"

#include <array>

/// EntryCard draws it. The numbers are held as the texts shown, since the keypad writes into them key by key.
class EntryPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString serial READ serial NOTIFY changed)
    Q_PROPERTY(QString quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QString bonus READ bonus NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString secondUnit READ secondUnit NOTIFY changed)
    Q_PROPERTY(QString equivalence READ equivalence NOTIFY changed)
    Q_PROPERTY(QString remarks READ remarks NOTIFY changed)
    Q_PROPERTY(bool isOutOfStock MEMBER m_outOfStock NOTIFY changed)
    Q_PROPERTY(bool allowsQuantity READ allowsQuantity NOTIFY changed)
    Q_PROPERTY(bool allowsPrice READ allowsPrice NOTIFY changed)
    Q_PROPERTY(bool allowsSecondUnit READ allowsSecondUnit NOTIFY changed)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY totalChanged)
    Q_PROPERTY(Keypad *keypad READ keypad CONSTANT)
    Q_PROPERTY(Callout *remarkBox READ remarkBox CONSTANT)
    Q_PROPERTY(Callout *stockWarning READ stockWarning CONSTANT)
public:
    enum Field { Quantity, Bonus, Price, SecondUnit };
    Q_ENUM(Field)

    explicit EntryPanel(View *owner);

    void show(const StockTrans &values, bool outOfStock = false);
    /// Nothing can be entered until something is shown again.
    void clear();
    void setAllowPrices(bool allowed);
    void setTotal(double total);

    /// What was shown, with the values entered since.
    StockTrans entry() const;

    bool isEmpty() const { return m_shown.ItemName.isEmpty(); }
    QString name() const { return m_shown.ItemName; }
    QString serial() const { return isEmpty() ? QString() : QString::number(m_shown.Serial); }
    QString quantity() const { return m_texts[Quantity]; }
    QString bonus() const { return m_texts[Bonus]; }
    QString price() const { return m_texts[Price]; }
    QString secondUnit() const { return m_texts[SecondUnit]; }
    QString equivalence() const { return numberText(m_shown.Equivalance); }
    QString remarks() const { return m_shown.Remarks; }
    bool allowsQuantity() const { return !isEmpty() && !m_outOfStock; }
    bool allowsPrice() const { return !isEmpty() && AllowPrices; }
    bool allowsSecondUnit() const { return allowsQuantity() && m_shown.Equivalance > 0; }
    Keypad *keypad() { return &m_keypad; }
    Callout *remarkBox() { return &m_remarkBox; }
    Callout *stockWarning() { return &m_stockWarning; }

    /// Never goes below 0.
    Q_INVOKABLE void step(EntryPanel::Field field, int by);
    /// Opens the keypad at the control of that objectName.
    Q_INVOKABLE void edit(EntryPanel::Field field, const QString &control);
    Q_INVOKABLE void confirmRemark(const QString &remark);

signals:
    void changed();
    void totalChanged();
    /// A stepper, the keypad or the remark box has finished an entry.
    void entered();

private:
    bool allows(Field field) const;
    double number(Field field) const;
    void setText(Field field, const QString &text);
    void enter(Field field, double number);

    StockTrans m_shown;
    std::array<QString, 4> m_texts;
    QString m_total;
    Field m_edited = Quantity;
    bool m_outOfStock = false;
    bool AllowPrices = false;
    Keypad m_keypad;
    Callout m_remarkBox;
    Callout m_stockWarning;
};
