#include "DocumentExit.h"

#include "Navigator.h"
#include "Order.h"
#include "Screen.h"

ScreenData customerRecord(const QString &name, double code)
{
    return {.Nam = name, .Cod = numberText(code)};
}

void DocumentExit::Checkback()
{
    if (Order::Ord.Hdr.Status == DocumentStatus::Open)
        open();
}

void DocumentExit::leave()
{
    const Header &header = Order::Ord.Hdr;
    // The document's screens are done with; back from the customer leads past them.
    m_owner->finish("CustomerDashBoardView");
    m_owner->navigator()->push(Screen::CustomerDashBoardView,
                               customerRecord(header.CustName, header.Customer));
}
