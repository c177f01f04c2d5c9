/*
 * Decides whether leaving the current order needs a question, and carries out the departure.
 * Checkback() and asksBeforeLeaving() open the callout only while the order's status is Open.
 * leave() marks the order as left and returns to its customer.
 */
#include "DocumentExit.h"

#include "Navigator.h"
#include "Order.h"
#include "Screen.h"

ScreenData customerRecord(const QString &name, double code)
{
    return {.Nam = name, .Cod = numberText(code)};
}

QString documentKind(const QString &type)
{
    if (type == DocumentType::Return)
        return DocumentExit::tr("المردود");
    if (type == DocumentType::Count)
        return DocumentExit::tr("التعداد");
    if (type == DocumentType::Invoice)
        return DocumentExit::tr("الفاتورة");
    return DocumentExit::tr("الطلبية");
}

QString DocumentExit::kind() const
{
    return documentKind(Order::Ord.Hdr.Type);
}

void DocumentExit::Checkback()
{
    if (Order::Ord.Hdr.Status == DocumentStatus::Open)
        open();
}

bool DocumentExit::asksBeforeLeaving(const View &next)
{
    // A next screen with an asking DocumentExit as its direct child still belongs to the document
    // and will ask for itself, so no question is put here. True means that the question was
    // opened.
    const auto *goesOn = next.findChild<DocumentExit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_asks || Order::Ord.Hdr.Status != DocumentStatus::Open || (goesOn && goesOn->m_asks))
        return false;
    open();
    return true;
}

void DocumentExit::leave()
{
    Order::Ord.left = true;
    // The customer is taken from the shared order, which leave() does not clear.
    const Header &header = Order::Ord.Hdr;
    // The document's screens are done with; back from the customer leads past them.
    m_owner->finish("CustomerDashBoardView");
    m_owner->navigator()->push(Screen::CustomerDashBoardView,
                               customerRecord(header.CustName, header.Customer));
}
