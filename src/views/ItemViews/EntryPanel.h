// The values being entered for the current item or offer, with their steppers, keypad and remark box.
#pragma once

#include "LineFields.h"

/// EntryCard draws it.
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
    /// A line can hold boxes from another screen, and shows them wherever it is shown.
    Q_PROPERTY(bool holdsSecondUnit READ holdsSecondUnit NOTIFY changed)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY totalChanged)
    Q_PROPERTY(Keypad *keypad READ keypad CONSTANT)
    Q_PROPERTY(Callout *remarkBox READ remarkBox CONSTANT)
    Q_PROPERTY(Callout *stockWarning READ stockWarning CONSTANT)
public:
    enum Field { Quantity, Bonus, Price, SecondUnit };
    Q_ENUM(Field)

    explicit EntryPanel(View *owner);

    void show(const StockTrans &values, bool outOfStock = false);
    /// The same item, with the numbers and the remark of its line.
    void showNumbers(const StockTrans &line);
    /// Nothing can be entered until something is shown again.
    void clear();
    void setAllowPrices(bool allowed);
    void setTotal(double total);

    /// What was shown, with the values entered since.
    StockTrans entry() const;

    bool isEmpty() const { return m_shown.ItemName.isEmpty(); }
    QString name() const { return m_shown.ItemName; }
    QString serial() const { return isEmpty() ? QString() : QString::number(m_shown.Serial); }
    QString quantity() const { return m_fields.text(LineFields::Quantity); }
    QString bonus() const { return m_fields.text(LineFields::Bonus); }
    QString price() const { return m_fields.text(LineFields::Price); }
    QString secondUnit() const { return m_fields.text(LineFields::SecondUnit); }
    QString equivalence() const { return numberText(m_shown.Equivalance); }
    QString remarks() const { return m_shown.Remarks; }
    bool allowsQuantity() const { return !isEmpty() && !m_outOfStock; }
    bool allowsPrice() const { return !isEmpty() && AllowPrices; }
    bool allowsSecondUnit() const { return allowsQuantity() && m_shown.Equivalance > 0; }
    bool holdsSecondUnit() const { return m_fields.number(LineFields::SecondUnit) != 0; }
    Keypad *keypad() { return m_fields.keypad(); }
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

    StockTrans m_shown;
    LineFields m_fields;
    QString m_total;
    bool m_outOfStock = false;
    bool AllowPrices = false;
    Callout m_remarkBox;
    Callout m_stockWarning;
};
