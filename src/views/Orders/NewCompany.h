// The new-customer form: a firm that the salesman signs up in the field.
#pragma once

#include "CustomerRows.h"
#include "DayPicker.h"
#include "LeaveQuestion.h"
#include "Signature.h"
#include "View.h"

#include <QVariantMap>

// Keeps the state of the new-customer form: a map of texts keyed by box name, the payment terms,
// two signatures and a day. The texts live in one map, so another text box needs no new property,
// only a column in insertCustomer. The leave question consults the same state through hasEntries.
class NewCompany : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewCompanyScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QVariantMap texts MEMBER m_texts NOTIFY textsChanged)
    Q_PROPERTY(CustomerPaymentTerms paymentTerms MEMBER m_paymentTerms NOTIFY paymentTermsChanged)
    Q_PROPERTY(Signature *firstSignature READ firstSignature CONSTANT)
    Q_PROPERTY(Signature *secondSignature READ secondSignature CONSTANT)
    Q_PROPERTY(DayPicker *day READ day CONSTANT)
    Q_PROPERTY(LeaveQuestion *leaving READ leaving CONSTANT)
public:
    // The numbers are stored in the PaymentType column: CashToDriver is 1 and ChequeToSalesman 4.
    // Inserting or reordering names would change the meaning of saved customers.
    enum CustomerPaymentTerms { CashToDriver = 1, ChequeToDriver, CashToSalesman, ChequeToSalesman };
    Q_ENUM(CustomerPaymentTerms)

    Signature *firstSignature() { return &m_firstSignature; }
    Signature *secondSignature() { return &m_secondSignature; }
    DayPicker *day() { return &m_day; }
    LeaveQuestion *leaving() { return &m_leaving; }

    /// `box` is the objectName of one of the form's text boxes.
    Q_INVOKABLE void setText(const QString &box, const QString &text);
    Q_INVOKABLE void save();

signals:
    void textsChanged();
    void paymentTermsChanged();

private:
    QString text(const char *box) const;
    CustomerChange insertCustomer(double code) const;
    /// Something has been typed or signed.
    bool hasEntries() const;

    QVariantMap m_texts;
    CustomerPaymentTerms m_paymentTerms = ChequeToSalesman;
    Signature m_firstSignature{this};
    Signature m_secondSignature{this};
    DayPicker m_day{this};
    // Its callback reads the texts and signatures, so it is declared after them and destroyed
    // before them.
    LeaveQuestion m_leaving{this, [this] { return hasEntries(); }};
};
