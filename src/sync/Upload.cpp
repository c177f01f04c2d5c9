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

/// The documents that the answer names, and only those.
Upload::Apply disposeOfAccepted(const QString &type, const DocumentContents &sent, Disposal disposal)
{
    return [=](Database &db, const XmlElement &reply) {
        const QList<double> named = acceptedCodes(reply);
        DocumentContents accepted = sent;
        accepted.removeIf(
            [&](const DocumentContents::iterator &document) { return !named.contains(document.key()); });
        dispose(db, type, accepted, disposal);
        // One that was exported or deposited meanwhile has arrived too; one that was changed still waits.
        return accepted.size() - loadOutgoing(db, type, accepted.keys(), ItemDetails::None).size();
    };
}

/// The answer's elements of that name, each with what it names of `key`: a null text when it names nothing.
QStringList namedIn(const XmlElement &reply, QStringView entry, QStringView key)
{
    QStringList named;
    for (const XmlElement &element : reply.children) {
        if (element.name == entry)
            named.append(element.child(key).text.isEmpty() ? QString() : element.child(key).text);
    }
    return named;
}

/// The uploaded rows that the answer takes: none without an element, those named where the elements name
/// some, and all where they name none. Each element takes one row.
Rows takenBy(const QStringList &named, const Rows &sent, const std::function<QString(const Row &)> &key)
{
    if (named.isEmpty())
        return {};
    if (std::ranges::all_of(named, &QString::isNull))
        return sent;
    QStringList left = named;
    left.removeIf([](const QString &code) { return code.isNull(); });
    Rows taken;
    for (const Row &row : sent) {
        if (left.removeOne(key(row)))
            taken.append(row);
    }
    return taken;
}

} // namespace

Upload documentsUpload(Database &db, const QString &type, const QList<int> &codes, const QString &warehouse)
{
    const SentDocuments sent = SaveOrdersDocument(db, type, codes, deviceCode(db), warehouse);
    const Disposal disposal =
        deviceInfo(db).integer("DeleteAfterSend") == 1 ? Disposal::Delete : Disposal::Mark;
    return {Upload::SaveOrders, sent.text, sent.contents.size(),
            disposeOfAccepted(type, sent.contents, disposal)};
}

Upload invoicesUpload(Database &db)
{
    QList<int> codes;
    for (const Row &invoice : unsentDocuments(db, DocumentType::Invoice))
        codes.append(invoice.integer("Code"));
    const SentDocuments sent = SaveOrdersDocument(db, DocumentType::Invoice, codes, deviceCode(db), {});
    return {Upload::SaveOrders, sent.text, sent.contents.size(),
            disposeOfAccepted(DocumentType::Invoice, sent.contents, Disposal::MarkKeepingSignature)};
}

Upload customersUpload(Database &db)
{
    const Rows sent =
        db.rows("SELECT * FROM Customers WHERE Sync = ? ORDER BY Code", {CustomerSyncFlag::Waiting});
    const int device = deviceCode(db);
    return {Upload::SaveNewCustomers, NewCustomersDocument(sent, device), sent.size(),
            [=](Database &db, const XmlElement &reply) {
                // The company may give him a code of its own, and name the one he was sent under as OldCode.
                QStringList named = namedIn(reply, u"Customer", u"OldCode");
                const QStringList codes = namedIn(reply, u"Customer", u"Code");
                for (qsizetype i = 0; i < named.size(); ++i) {
                    const QString code = named[i].isNull() ? codes[i] : named[i];
                    named[i] = code.isNull() ? code : numberText(toNumber(code));
                }
                Statement mark =
                    db.prepare("UPDATE Customers SET Sync = ?, Sign1 = '', Sign2 = '' WHERE rowid = ?");
                qsizetype marked = 0;
                const auto code = [](const Row &customer) {
                    return numberText(customer.value("Code").toDouble());
                };
                for (const Row &customer : takenBy(named, sent, code)) {
                    // One who was changed meanwhile is not what the company holds.
                    const QString uploaded = NewCustomersDocument({customer}, device);
                    for (const Row &now :
                         db.rows("SELECT rowid AS Position, * FROM Customers WHERE Code = ? AND Sync = ?",
                                 {customer.value("Code"), CustomerSyncFlag::Waiting})) {
                        if (NewCustomersDocument({now}, device) == uploaded) {
                            marked += mark.execute({CustomerSyncFlag::Uploaded, now.value("Position")});
                            break;
                        }
                    }
                }
                return marked;
            }};
}

Upload photographsUpload(Database &db)
{
    const Rows sent = db.rows("SELECT rowid AS Position, * FROM CustomerImages");
    return {Upload::SaveOrders, photographsDocument(sent, deviceCode(db)), sent.size(),
            [=](Database &db, const XmlElement &reply) {
                // The picture was taken whatever code its customer has taken since.
                Statement erase = db.prepare("DELETE FROM CustomerImages WHERE rowid = ? AND Img IS ?");
                qsizetype taken = 0;
                for (const Row &photograph :
                     takenBy(namedIn(reply, u"Order", u"Img"), sent,
                             [](const Row &photograph) { return valueText(photograph.value("Img")); }))
                    taken += erase.execute({photograph.value("Position"), photograph.value("Img")});
                return taken;
            }};
}
