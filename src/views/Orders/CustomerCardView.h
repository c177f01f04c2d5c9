// The dashboard's first pane: the customer's particulars.
#pragma once

#include "Row.h"
#include "View.h"

// The getters read m_customer, the row that activate() last took from the database, so they cost
// no query and the one changed() signal serves all the properties. The pane stores nothing itself:
// edit() and showMap() only ask the host for another pane.
class CustomerCardView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerCardViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString code MEMBER m_code NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString telephone READ telephone NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString mobile READ mobile NOTIFY changed)
    Q_PROPERTY(QString creditLimit READ creditLimit NOTIFY changed)
    Q_PROPERTY(QString chequeBalance READ chequeBalance NOTIFY changed)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY changed)
public:
    QString name() const { return m_customer.text("Name"); }
    QString telephone() const { return m_customer.text("Telephone"); }
    QString email() const { return m_customer.text("Email"); }
    QString address() const { return m_customer.text("Address"); }
    QString mobile() const;
    QString creditLimit() const { return m_customer.text("MAXBalance"); }
    QString chequeBalance() const { return m_customer.text("CheqBalance"); }

    Q_INVOKABLE void edit();
    Q_INVOKABLE void showMap();

signals:
    void changed();

protected:
    void activate() override;
    // Only a shown pane needs to read again here; a hidden one asks the host for the code at its
    // next activate().
    void customerRenumbered() override
    {
        if (isActive())
            activate();
    }

private:
    QString m_code;
    Row m_customer;
    // False until activate() has found a row for the customer.
    bool m_canEdit = false;
};
