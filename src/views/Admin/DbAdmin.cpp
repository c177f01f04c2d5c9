/*
 * Moves the device settings between the database and a form that keeps its numbers as typed text.
 * activate() loads three groups of settings separately, so that a failure in one does not keep the
 * others from showing. save() checks the typed numbers first and then writes all groups in one
 * transaction. Both gather database errors in m_failures and end with formChanged(), which
 * refreshes the whole form.
 */
#include "DbAdmin.h"

#include "BuildSettings.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "Messages.h"
#include "Numbers.h"
#include "Screen.h"

#include <cmath>

namespace {

// Text that typedNumber() rejects comes back as NaN, which must not reach a column; it becomes 0.
double numberOrZero(const QString &text)
{
    const double number = typedNumber(text);
    return std::isnan(number) ? 0 : number;
}

int wholeOrZero(const QString &text)
{
    return toInt(numberOrZero(text));
}

} // namespace

DbAdmin::DbAdmin()
{
    // The text "A|b|c;;D|e" gives A with "b|c" and D with "e": empty parts are skipped, and only
    // the first bar separates name from address.
    for (const QString &preset : QString(BuildSettings::presetAddresses).split(';', Qt::SkipEmptyParts))
        m_presets.append({{"Name", preset.section('|', 0, 0)}, {"URL", preset.section('|', 1)}});
}

void DbAdmin::choosePreset(int row)
{
    // Fills in the form only; the address is stored by save().
    m_address = m_presets.at(row).text("URL");
    emit formChanged();
}

void DbAdmin::save()
{
    // The first number refused ends the save before anything is written, and the message quotes
    // it.
    for (const QString *number : {&m_density, &m_listColumns, &m_catalogColumns, &m_vat}) {
        if (std::isnan(typedNumber(*number)))
            return Messages::showFailure(
                tr("«%1» لا يُقبل: اكتب أرقاماً ونقطة عشرية فقط، ثم احفظ.").arg(*number));
    }
    // The device code is the salesman's towards the company, and the base of his new customers' codes.
    if (typedPositiveWhole(m_deviceId) == 0)
        return Messages::showFailure(
            tr("رمز الجهاز «%1» لا يُقبل: يجب أن يكون عدداً صحيحاً موجباً لا يزيد على %2.")
                .arg(m_deviceId)
                .arg(std::numeric_limits<int>::max()));
    // Messages left from an earlier load or save would make this one look failed.
    m_failures.clear();
    // The error leaves transaction() before it is caught around it, so the transaction sees the
    // failure too.
    collectingFailure([this] { database().transaction([this] { store(); }); });
    if (!m_failures.isEmpty())
        Messages::showFailure(tr("تعذّر حفظ الإعدادات، ولم يتغيّر شيء."));
    emit formChanged();
}

void DbAdmin::openMaintenance()
{
    push(Screen::SqlOperations);
}

void DbAdmin::activate()
{
    m_failures.clear();
    collectingFailure([this] { loadDevice(deviceInfo(database())); });
    collectingFailure([this] { loadDisplay(displaySettings(database())); });
    collectingFailure([this] { loadRights(salesmanSettings(database())); });
    emit formChanged();
}

void DbAdmin::loadDevice(const Row &device)
{
    // Without a row the fields keep what they hold, at first the defaults from the class.
    if (device.isEmpty())
        return;
    m_deviceId = device.text("ID");
    m_address = device.text("WSDl");
    m_density = device.text("DPI");
    // Only a stored 1 turns a switch on; any other number reads as off.
    m_deleteAfterSend = device.number("DeleteAfterSend") == 1;
    m_exportFile = device.number("ExportFile") == 1;
    m_master = device.number("Master") == 1;
}

void DbAdmin::loadDisplay(const Row &settings)
{
    if (settings.isEmpty())
        return;
    m_listColumns = settings.text("ListViewCount");
    m_catalogColumns = settings.text("CatalogLisyView");
    m_vat = settings.text("VAT");
    m_showUnit2 = settings.number("ShowUnit2") == 1;
    m_chooseItemsRep = settings.number("ChooseItemsRep") == 1;
    m_sendAfterSave = settings.number("SendAfterSave") == 1;
}

void DbAdmin::loadRights(const Row &rights)
{
    if (rights.isEmpty()) {
        // The server sent none: the switches as they are in force.
        m_modifyPrice = mayModifyPrices(database());
        m_addNewCustomers = mayAddCustomers(database());
        return;
    }
    m_modifyPrice = rights.number("ModifyPrice") == 1;
    m_addNewCustomers = rights.number("AddNewCustomers") == 1;
}

void DbAdmin::store() const
{
    Database &db = database();
    // The old row is replaced, not updated, so the columns without a form field are reset to the
    // constants below. This relies on the transaction in save(): if the insert fails, the deleted
    // row must come back.
    db.execute("DELETE FROM DeviceInfo");
    db.execute(
        R"(
        INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl, DPI, DeleteAfterSend, ExportFile, UseLastPrice, Master)
        VALUES (?, '', '', ?, ?, ?, ?, 0, ?))",
        {typedPositiveWhole(m_deviceId), m_address, numberOrZero(m_density), m_deleteAfterSend, m_exportFile,
         m_master});

    db.execute("DELETE FROM Settings");
    // The column counts are stored as whole numbers, while VAT may keep a fraction. DPI is a
    // constant here; the density typed in the form goes to DeviceInfo.
    db.execute(R"(
        INSERT INTO Settings (Lang, ListViewCount, ShowUnit2, WebService, SendAfterSave, SendAfter, NotificationCode,
            OS, VAT, CatalogLisyView, Change, ShowInvoice, ShowPayment, DPI, ChooseItemsRep)
        VALUES (0, ?, ?, '', ?, 0, '', 1, ?, ?, 0, 0, 0, 160, ?))",
               {wholeOrZero(m_listColumns), m_showUnit2, m_sendAfterSave, numberOrZero(m_vat),
                wholeOrZero(m_catalogColumns), m_chooseItemsRep});

    // The switches are set in every row; with none from the server, in one of their own.
    if (db.execute("UPDATE SalesManGeneralSettings SET ModifyPrice = ?, AddNewCustomers = ?",
                   {m_modifyPrice, m_addNewCustomers}) == 0) {
        // An update count of 0 means that the table has no row. The new one belongs to the device
        // code and carries the two switches, with 0 for the other rights.
        db.execute(R"(
            INSERT INTO SalesManGeneralSettings (SalesMan, MinOrderTotal, MinItemCount, QR, GPS, PrintOnline,
                Signature, ModifyPrice, CustomerBalance, StatementAccount, CustomerRating, Payments, Invoice,
                AddNewCustomers)
            VALUES (?, 0, 0, 0, 0, 0, 0, ?, 0, 0, 0, 0, 0, ?))",
                   {wholeOrZero(m_deviceId), m_modifyPrice, m_addNewCustomers});
    }
}

// Lets the caller go on with its next step after a database error. Two failures "a" and "b" are
// joined as "a; b"; exceptions of other types pass through.
void DbAdmin::collectingFailure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DatabaseError &error) {
        m_failures += (m_failures.isEmpty() ? "" : "; ") + error.message();
    }
}
