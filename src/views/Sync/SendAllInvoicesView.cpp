/*
 * Lists and uploads all unsent invoices, without ticks or a warehouse choice.
 */
#include "SendAllInvoicesView.h"

#include "Database.h"
#include "DocumentHost.h"
#include "SendAll.h"
#include "StoredDocuments.h"

SendAllInvoicesView::SendAllInvoicesView()
    : SendScreen(DocumentType::Invoice, {"Code", "CurrentName", "Dat", {"Total", documentTotalText}})
{
}

Rows SendAllInvoicesView::read() const
{
    return unsentDocuments(database(), DocumentType::Invoice);
}

Upload SendAllInvoicesView::build() const
{
    return invoicesUpload(database());
}

Service &SendAllInvoicesView::service()
{
    const auto *hub = hostAs<SendAll>();
    // Made anew on each call with the hub's address, which ends the previous Service, so keep no
    // reference across calls.
    return m_service.emplace(hub ? hub->address() : QString());
}
