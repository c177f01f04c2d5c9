// Taking a payment: a receipt of cash and cheque lines.
#pragma once

#include "LeaveQuestion.h"
#include "Payment.h"
#include "ReceiptKeypad.h"
#include "RowModel.h"

#include <QDate>

class PaymentsView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaymentsScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString customerName READ customerName CONSTANT)
    Q_PROPERTY(QString customerCode MEMBER m_customerCode NOTIFY formChanged)
    Q_PROPERTY(QString discount READ discount NOTIFY formChanged)
    Q_PROPERTY(QVariantMap fields MEMBER m_fields NOTIFY formChanged)
    Q_PROPERTY(QString payments MEMBER m_payments NOTIFY formChanged)
    Q_PROPERTY(bool isCheque MEMBER m_isCheque NOTIFY formChanged)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY formChanged)
    Q_PROPERTY(RowModel *lines READ lines CONSTANT)
    Q_PROPERTY(Keypad *keypad READ keypad CONSTANT)
    Q_PROPERTY(LeaveQuestion *leaving READ leaving CONSTANT)
public:
    PaymentsView();

    QString customerName() const { return data().Cod; }
    /// The percent taken off every amount; empty when the customer has none.
    QString discount() const;
    RowModel *lines() { return &m_lines; }
    Keypad *keypad() { return &Calculator; }
    LeaveQuestion *leaving() { return &m_leaving; }

    /// Opens the keypad on the field of that name, which holds that kind of number.
    Q_INVOKABLE void edit(const QString &field, ReceiptKeypad::Kind kind);
    Q_INVOKABLE void setCheque(bool isCheque);
    Q_INVOKABLE void add();
    Q_INVOKABLE void save();

signals:
    void formChanged();

protected:
    void activate() override;

private:
    QString field(const char *name) const { return m_fields.value(name).toString(); }
    QDate dueDate() const;
    /// Why the form cannot be added that many times; empty when it can.
    QString refusal(double count) const;
    void appendLines(int count);
    void startReceipt();
    void clearForm();

    QString m_customerCode;
    double m_discount = 0;
    /// The texts of the keypad's fields, by control name.
    QVariantMap m_fields;
    QString m_payments;
    bool m_isCheque = false;
    QString m_error;
    RowModel m_lines{"Amount", "Kind", "CheqNo", "DueDate", "Bank", "Branch"};
    ReceiptKeypad Calculator{this};
    /// A receipt that holds payments is left only when the salesman says so.
    LeaveQuestion m_leaving{this, [] { return Payment::Pay && !Payment::Pay->Trans.isEmpty(); }};
};
