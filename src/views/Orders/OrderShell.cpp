/*
 * Hosts the document's three tabs, names its kind, and hides the action bars that would double up.
 */
#include "OrderShell.h"

#include "Order.h"
#include "OrdersComments.h"
#include "Screen.h"

OrderShell::OrderShell()
    : m_tabs(this, {Screen::CartView, Screen::ChecoutView, ScreenId::of<OrdersComments>()})
{
    connect(&m_tabs, &TabbedNavigator::selectedIndexChanged, this, &OrderShell::hidePaneActionBar);
    hidePaneActionBar();
}

QString OrderShell::salesType() const
{
    const QString &type = Order::Ord.Hdr.Type;
    if (type == DocumentType::Order)
        return tr("طلبية مبيعات");
    // Any type other than order or invoice is titled as a return.
    return type == DocumentType::Invoice ? tr("فاتورة مبيعات") : tr("مرجعات مبيعات");
}

void OrderShell::activate()
{
    if (data().ShowMainTab == 1 && host())
        host()->setActionBarVisible(false);
    emit activated();
}

void OrderShell::hidePaneActionBar()
{
    // Deeper screens pushed within a tab keep their own bar.
    if (m_tabs.depth() == 1)
        m_tabs.current()->setActionBarVisible(false);
}
