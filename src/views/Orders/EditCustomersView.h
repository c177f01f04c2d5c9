// Changing or deleting the dashboard's customer.
#pragma once

#include "RowModel.h"
#include "View.h"

// Holds the editable text of one customer beside the row it was read from. QML writes the text
// fields, while oldCode and isFromServer are worked out from the stored row at each read. All of
// these announce changes through formChanged, so whatever replaces m_stored has to emit it too.
class EditCustomersView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditCustomerScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString code MEMBER m_code NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QString telephone MEMBER m_telephone NOTIFY formChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY formChanged)
    Q_PROPERTY(QString oldCode READ oldCode NOTIFY formChanged)
    Q_PROPERTY(bool isFromServer READ isFromServer NOTIFY formChanged)
    Q_PROPERTY(RowModel *warehouses READ warehouses CONSTANT)
public:
    QString oldCode() const { return m_stored.text("Code"); }
    /// Only such a customer may get another code or be deleted.
    bool isFromServer() const;
    RowModel *warehouses() { return &m_warehouses; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

signals:
    void formChanged();

protected:
    void activate() override;
    void customerRenumbered() override;

private:
    // Empty until a customer has been read; it keeps his stored values while the form's text is
    // being changed.
    Row m_stored;
    QString m_code;
    QString m_name;
    QString m_telephone;
    QString m_address;
    RowModel m_warehouses{"Name"};
};
