#include "Upload.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "StoredDocuments.h"
#include "UploadDocuments.h"
#include "XmlElement.h"

namespace {

QList<double> acceptedCodes(const XmlElement &reply)
{
    QList<double> codes;
    for (const XmlElement &order : reply.children) {
        if (order.name == u"Order" && !order.child("Code").isNull())
            codes.append(toNumber(order.child("Code").text));
    }
    return codes;
}

} // namespace

Upload documentsUpload(Database &db, const QString &type, const QList<int> &codes, const QString &warehouse)
{
    const OutgoingDocuments sent = loadOutgoing(db, type, codes);
    const Disposal disposal =
        deviceInfo(db).integer("DeleteAfterSend") == 1 ? Disposal::Delete : Disposal::Mark;
    return {Upload::SaveOrders, SaveOrdersDocument(type, sent, deviceCode(db), warehouse), sent.size(),
            [=](Database &db, const XmlElement &reply) {
                const QList<double> named = acceptedCodes(reply);
                OutgoingDocuments accepted = sent;
                accepted.removeIf(
                    [&](const OutgoingDocument &document) { return !named.contains(document.code()); });
                dispose(db, type, accepted, disposal);
                // One that was exported or deposited meanwhile has arrived too; one that was changed still
                // waits.
                QList<int> codes;
                for (const OutgoingDocument &document : accepted)
                    codes.append(document.code());
                return accepted.size() - loadOutgoing(db, type, codes, ItemDetails::None).size();
            }};
}

Upload invoicesUpload(Database &db)
{
    QList<int> codes;
    for (const Row &invoice : unsentDocuments(db, DocumentType::Invoice))
        codes.append(invoice.integer("Code"));
    const OutgoingDocuments sent = loadOutgoing(db, DocumentType::Invoice, codes);
    return {Upload::SaveOrders, SaveOrdersDocument(DocumentType::Invoice, sent, deviceCode(db), {}),
            sent.size(), [=](Database &db, const XmlElement &) {
                dispose(db, DocumentType::Invoice, sent, Disposal::MarkKeepingSignature);
                return sent.size();
            }};
}

Upload customersUpload(Database &db)
{
    const Rows sent =
        db.rows("SELECT * FROM Customers WHERE Sync = ? ORDER BY Code", {CustomerSyncFlag::Waiting});
    return {
        Upload::SaveNewCustomers, NewCustomersDocument(sent, deviceCode(db)), sent.size(),
        [=](Database &db, const XmlElement &reply) -> qsizetype {
            if (reply.child("Customer").isNull())
                return 0;
            Statement mark = db.prepare(
                "UPDATE Customers SET Sync = ?, Sign1 = '', Sign2 = '' WHERE Code IS ? AND Sync = ?");
            for (const Row &customer : sent)
                mark.execute({CustomerSyncFlag::Uploaded, customer.value("Code"), CustomerSyncFlag::Waiting});
            return sent.size();
        }};
}

Upload photographsUpload(Database &db)
{
    const Rows sent = db.rows("SELECT rowid AS Position, * FROM CustomerImages");
    return {Upload::SaveOrders, photographsDocument(sent, deviceCode(db)), sent.size(),
            [=](Database &db, const XmlElement &) {
                Statement erase = db.prepare("DELETE FROM CustomerImages WHERE rowid = ? AND Img IS ?");
                for (const Row &photograph : sent)
                    erase.execute({photograph.value("Position"), photograph.value("Img")});
                return sent.size();
            }};
}
