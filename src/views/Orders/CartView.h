// The cart: reviewing and correcting the lines of the open document. It stores nothing.
#pragma once

#include "DocumentExit.h"
#include "DocumentLines.h"
#include "LineFields.h"
#include "Numbers.h"
#include "Order.h"

class CartView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(CartViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *lines READ lines CONSTANT)
    Q_PROPERTY(Keypad *keypad READ keypad CONSTANT)
    Q_PROPERTY(DocumentExit *documentExit READ documentExit CONSTANT)
    Q_PROPERTY(QString customer READ customer NOTIFY changed)
    /// Order, return, count or invoice: the count's second save would store an order.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString itemName READ itemName NOTIFY changed)
    Q_PROPERTY(QString itemCode READ itemCode NOTIFY changed)
    Q_PROPERTY(QStringList fields READ fields NOTIFY changed)
    Q_PROPERTY(QString equivalence READ equivalence NOTIFY changed)
    Q_PROPERTY(QString shownValue READ shownValue NOTIFY changed)
    Q_PROPERTY(QString total READ Total NOTIFY changed)
    Q_PROPERTY(bool hasSecondUnit READ hasSecondUnit NOTIFY changed)
    /// The panel shows a line, which its steppers and keypad change.
    Q_PROPERTY(bool hasLine READ hasLine NOTIFY changed)
    Q_PROPERTY(bool allowPrices MEMBER m_allowPrices NOTIFY changed)
public:
    /// The panel's numbers, as positions in fields().
    enum Field { Quantity, Bonus, Price, SecondUnit };
    Q_ENUM(Field)

    CartView();

    RowModel *lines() { return &m_lines; }
    Keypad *keypad() { return m_fields.keypad(); }
    DocumentExit *documentExit() { return &m_documentExit; }
    QString customer() const;
    QString kind() const { return documentKind(Order::Ord.Hdr.Type); }
    QString itemName() const { return m_panel.name; }
    QString itemCode() const { return m_panel.code; }
    QStringList fields() const;
    QString equivalence() const { return numberText(m_panel.equivalence); }
    /// The line's value when it was shown; changes do not reach it.
    QString shownValue() const { return numberText(m_panel.value); }
    QString Total() const;
    bool hasSecondUnit() const { return m_panel.equivalence != 0; }
    bool hasLine() const { return m_panel.line >= 0; }

    Q_INVOKABLE void showRow(int row);
    /// Previous and Next. They step from where they last were, not from a tapped row.
    Q_INVOKABLE void move(int rows);
    Q_INVOKABLE void step(CartView::Field field, int by);
    /// Opens the keypad at the control of that objectName.
    Q_INVOKABLE void edit(CartView::Field field, const QString &control);
    Q_INVOKABLE void Remove();
    Q_INVOKABLE void openEntry();
    Q_INVOKABLE void openCheckout();

signals:
    void changed();

protected:
    void activate() override { Fill(); }
    void deactivate() override { m_lines.clear(); }

private:
    struct Panel {
        QString name;
        QString code;
        double equivalence = 0;
        double value = 0;
        /// The position of the line that it acts on; -1 when there is none, or no longer.
        int line = -1;
    };

    void Fill();
    void SetConstarints();
    void LstChange(qsizetype position);
    void Change();

    DocumentLines m_lines;
    LineFields m_fields{this};
    DocumentExit m_documentExit{this};
    Panel m_panel;
    int m_position = 0;
    bool m_allowPrices = false;
};
