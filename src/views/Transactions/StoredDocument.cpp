/*
 * Shows the stored document that the host has chosen and lets it be deleted or reopened for
 * change. activate() drops the former state, loads the lines through reload() and read(), then the
 * header, and emits loaded once for all the properties. remove() and edit() first give way to a
 * running upload and then act on the stored document by its type and code. When the document turns
 * out to be sent, both report it and call activate(), so that the page shows the stored state
 * again.
 */
#include "StoredDocument.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "DocumentExit.h"
#include "DocumentHost.h"
#include "Documents.h"
#include "Messages.h"
#include "Order.h"
#include "Uploader.h"

#include <algorithm>

StoredDocument::StoredDocument()
    : RowsView({"ItemName",
                "QTY",
                "Bonos",
                "Price",
                "Price2",
                "Equivalance",
                "Remarks",
                {"Total", [](const Row &line) {
                     // NULL boxes or box size count as none.
                     const auto number = [&](const char *column) {
                         return line.isNull(column) ? 0 : line.number(column);
                     };
                     // The row's Price2 column holds the line's boxes, so it goes into lineValue()
                     // as QTY1 and not as a price.
                     return computedText(lineValue({.QTY = number("QTY"),
                                                    .Price = number("Price"),
                                                    .Equivalance = number("Equivalance"),
                                                    .QTY1 = number("Price2")}));
                 }}})
{
}

DocumentHost *StoredDocument::documents() const
{
    return hostAs<DocumentHost>();
}

void StoredDocument::showList()
{
    if (documents())
        documents()->showList();
}

bool StoredDocument::refuseDuringUpload() const
{
    // The uploader is asked by document type, not by code, so an upload of that type holds back
    // each document of the type.
    const bool isUnderWay = Uploader::instance().isBusy(documents()->chosenType());
    if (isUnderWay)
        Messages::showFailure(tr("الإرسال إلى الشركة جارٍ. انتظر رد الخادم ثم حاول مرة أخرى."));
    return isUnderWay;
}

void StoredDocument::remove()
{
    if (refuseDuringUpload())
        return;
    Stored deleted = Stored::Done;
    if (!tryWrite(tr("تعذّر حذف المستند."), [&] {
            deleted = deleteUnsent(database(), documents()->chosenType(), documents()->chosenCode());
        }))
        return;
    // A sent document stays on the page, which is read again so that canChange follows its status.
    // Other results, Gone among them, go on to the first tab, since there is no longer a document
    // to show.
    if (deleted == Stored::Sent) {
        Messages::showFailure(tr("أُرسل هذا المستند إلى الشركة، فلم يُحذف."));
        return activate();
    }
    documents()->tabs()->setSelectedIndex(0);
}

void StoredDocument::edit()
{
    if (refuseDuringUpload())
        return;
    OrderClass order;
    // Starts as Gone so that a call that throws before it gives a result ends in the failure
    // branch below and not in the entry screen.
    Stored opened = Stored::Gone;
    tryWrite(tr("تعذّر فتح المستند للتعديل."), [&] {
        opened = reopenDocument(database(), documents()->chosenType(), documents()->chosenCode(), order);
    });
    if (opened != Stored::Done) {
        Messages::showFailure(opened == Stored::Sent ? tr("أُرسل هذا المستند إلى الشركة، فلا يُعدَّل.")
                                                     : tr("تعذّر فتح المستند للتعديل."));
        return activate();
    }
    // The shared current order is replaced only after the document was reopened, so a refusal
    // leaves the order in hand untouched. It must be set before CallMain(), which opens the entry
    // screen on it.
    Order::Ord = order;
    documents()->CallMain(customerRecord(order.Hdr.CustName, order.Hdr.Customer));
}

void StoredDocument::activate()
{
    // Cleared before anything is read: if there is no host or the header cannot be read, the page
    // shows no customer or total of an earlier document and offers no change.
    m_customer.clear();
    m_total.clear();
    m_canChange = false;
    if (documents()) {
        // The lines must be loaded first, because the test for boxes below goes through the listed
        // rows.
        reload();
        tryRead([this] { loadHeader(); });
        // Boxes are shown wherever a line holds them, whatever the setting says.
        m_showsSecondUnit = std::ranges::any_of(
            listed(), [](const Row &line) { return !line.isNull("Price2") && line.number("Price2") != 0; });
        // The setting decides only when each line's Price2 is NULL or 0. One line with 3 boxes is
        // enough to show the column without asking it.
        if (!m_showsSecondUnit)
            tryRead([this] { m_showsSecondUnit = ::showsSecondUnit(database()); });
    }
    emit loaded();
}

bool StoredDocument::handleBack()
{
    // The base class gets the first chance at the back action, and the list is shown only if it
    // declines. With a host, the action counts as handled in both cases.
    if (!RowsView::handleBack())
        showList();
    return documents() != nullptr;
}

Rows StoredDocument::read() const
{
    return documentLines(database(), documents()->chosenType(), documents()->chosenCode());
}

void StoredDocument::loadHeader()
{
    const QString type = documents()->chosenType();
    const QString kind = type == DocumentType::Invoice  ? tr("فاتورة رقم %1")
                         : type == DocumentType::Return ? tr("مردود رقم %1")
                                                        : tr("طلبية رقم %1");
    m_title = kind.arg(documents()->chosenCode());

    // The lists value a document by their own rules; its own page counts every unit.
    const Row header = documentSummary(database(), type, documents()->chosenCode(), Units::Both);
    m_customer = header.text("CustName");
    m_total = documentTotalText(header).toString();
    // A header that was not found counts as unchangeable, so the emptiness test comes before the
    // status is read.
    m_canChange = !header.isEmpty() && header.integer("Status") != DocumentStatus::Sent;
}
