// Adding customers on the device, and changing any customer's name and telephone.
#pragma once

#include "RecordEditor.h"

// Holds the fields the editor lacks; code and name stay in RecordEditor.
class Customers : public RecordEditor {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomersScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString telephone MEMBER m_telephone NOTIFY detailsChanged)
    Q_PROPERTY(QString balance MEMBER m_balance NOTIFY detailsChanged)

public:
    void save() override;

signals:
    void detailsChanged();

protected:
    Rows read() const override;
    double newCode() const override;
    // Takes a row from read(), or an empty one for a new record, which gets a balance of 0.
    void load(const Row &customer) override;
    void insert() const override;
    void update() const override;

private:
    QString m_telephone;
    // For display: neither insert() nor update() passes it on.
    QString m_balance;
};
