// The customer list: search, quick add, and the way into a visit.
#pragma once

#include "Callout.h"
#include "CustomerRows.h"
#include "Visit.h"

// Extends a visit list with a quick-add form whose text, warehouse choice and refusal message are
// bound from QML. The form's fields and the refusal share one signal, formChanged, so every
// binding on them is evaluated again together. A write from QML emits that signal by itself, while
// C++ code that assigns a member directly has to emit it.
class CustomerView : public VisitList {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool mayAdd MEMBER m_mayAdd NOTIFY mayAddChanged)
    Q_PROPERTY(Callout *addNew READ addNew CONSTANT)
    Q_PROPERTY(RowModel *warehouses READ warehouses CONSTANT)
    Q_PROPERTY(QString newCode MEMBER m_newCode NOTIFY formChanged)
    Q_PROPERTY(QString newName MEMBER m_newName NOTIFY formChanged)
    Q_PROPERTY(QString newTelephone MEMBER m_newTelephone NOTIFY formChanged)
    Q_PROPERTY(QString newAddress MEMBER m_newAddress NOTIFY formChanged)
    Q_PROPERTY(QString refusal MEMBER m_refusal NOTIFY formChanged)
public:
    Callout *addNew() { return &m_addNew; }
    RowModel *warehouses() { return &m_warehouses; }

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void openQuickAdd();
    Q_INVOKABLE void saveQuickAdd();
    Q_INVOKABLE void openNewCompany();
    Q_INVOKABLE void openHome();

signals:
    void mayAddChanged();
    void formChanged();

protected:
    void activate() override;

private:
    // Being const, it cannot touch the form or m_refusal; the outcome travels back only in the
    // returned CustomerChange.
    CustomerChange insertCustomer(double code) const;
    void refuse(const QString &reason);

    bool m_mayAdd = true;
    Callout m_addNew{this};
    RowModel m_warehouses{"Name"};
    QString m_newCode;
    QString m_newName;
    QString m_newTelephone;
    QString m_newAddress;
    QString m_refusal;
};
