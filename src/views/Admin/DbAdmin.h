// The device settings.
#pragma once

#include "RowModel.h"
#include "View.h"

// The form's state between loading and saving. Numbers are kept as typed, so that a value save()
// refuses stays in its box to be corrected. The editable fields share one change signal, since a
// load replaces many of them together.
class DbAdmin : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(DbAdminScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString deviceId MEMBER m_deviceId NOTIFY formChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY formChanged)
    Q_PROPERTY(QString density MEMBER m_density NOTIFY formChanged)
    Q_PROPERTY(bool deleteAfterSend MEMBER m_deleteAfterSend NOTIFY formChanged)
    Q_PROPERTY(bool exportFile MEMBER m_exportFile NOTIFY formChanged)
    Q_PROPERTY(bool master MEMBER m_master NOTIFY formChanged)
    Q_PROPERTY(QString listColumns MEMBER m_listColumns NOTIFY formChanged)
    Q_PROPERTY(QString catalogColumns MEMBER m_catalogColumns NOTIFY formChanged)
    Q_PROPERTY(QString vat MEMBER m_vat NOTIFY formChanged)
    Q_PROPERTY(bool showUnit2 MEMBER m_showUnit2 NOTIFY formChanged)
    Q_PROPERTY(bool chooseItemsRep MEMBER m_chooseItemsRep NOTIFY formChanged)
    Q_PROPERTY(bool sendAfterSave MEMBER m_sendAfterSave NOTIFY formChanged)
    Q_PROPERTY(bool modifyPrice MEMBER m_modifyPrice NOTIFY formChanged)
    Q_PROPERTY(bool addNewCustomers MEMBER m_addNewCustomers NOTIFY formChanged)
    Q_PROPERTY(QString failures MEMBER m_failures NOTIFY formChanged)
    Q_PROPERTY(RowModel *presets READ presets CONSTANT)
public:
    DbAdmin();

    // The model is a member of this view, so the pointer is good only as long as the view lives.
    RowModel *presets() { return &m_presets; }

    Q_INVOKABLE void choosePreset(int row);
    // Writes all the settings or none; a number that is refused stops it before the database is
    // touched.
    Q_INVOKABLE void save();
    Q_INVOKABLE void openMaintenance();

signals:
    void formChanged();

protected:
    // Loads again each time the screen is shown, so stored values replace input that was not
    // saved.
    void activate() override;

private:
    void loadDevice(const Row &device);
    void loadDisplay(const Row &settings);
    void loadRights(const Row &rights);
    // Call it inside a transaction: it deletes rows before inserting their replacements.
    void store() const;
    void collectingFailure(const std::function<void()> &work);

    QString m_deviceId;
    QString m_address = "";
    QString m_density;
    bool m_deleteAfterSend = false;
    bool m_exportFile = false;
    bool m_master = false;
    QString m_listColumns;
    QString m_catalogColumns;
    QString m_vat;
    bool m_showUnit2 = false;
    bool m_chooseItemsRep = false;
    bool m_sendAfterSave = false;
    bool m_modifyPrice = false;
    bool m_addNewCustomers = false;
    // Database errors of the last load or attempted write; empty when there were none.
    QString m_failures;
    RowModel m_presets{"Name", "URL"};
};
