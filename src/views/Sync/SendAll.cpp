/*
 * Fills the upload hub with its seven tabs. Their order here has to match SendAll::TabIndex, since
 * a tab is known by its position: OrdersTab, 0, is the first.
 */
#include "SendAll.h"

#include "SendAllCount.h"
#include "SendAllInvoicesView.h"
#include "SendAllOrdersView.h"
#include "SendAllPaymentsView.h"
#include "SendAllRetuenSalesView.h"
#include "SendAttView.h"
#include "SendNewCustomers.h"

SendAll::SendAll()
    : Tab(this, {ScreenId::of<SendAllOrdersView>(), ScreenId::of<SendAllRetuenSalesView>(),
                 ScreenId::of<SendAllInvoicesView>(), ScreenId::of<SendAllPaymentsView>(),
                 ScreenId::of<SendAllCount>(), ScreenId::of<SendNewCustomers>(), ScreenId::of<SendAttView>()})
{
}
