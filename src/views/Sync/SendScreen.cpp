/*
 * Runs the common course of an upload tab: activate lists what waits and fetches warehouses if
 * needed, send hands the upload to the shared Uploader, and its finished signal brings the outcome
 * back. Subclasses supply the rows and the upload. The result message is shown by announce, apart
 * from the screen, which only updates its own list and error.
 */
#include "SendScreen.h"

#include "DataSetReply.h"
#include "Database.h"
#include "Http.h"
#include "Messages.h"

namespace {

/// Said over whatever screen is up, since the salesman may have left the hub.
void announce(const Uploader::Outcome &outcome)
{
    // The order of the cases matters: a failure comes before any counting, 3 accepted of 5 is a
    // partial result, and 0 of 0 falls through to the last.
    if (!outcome.failure.isEmpty())
        Messages::showFailure(SendScreen::tr("لم يكتمل الإرسال، وبقي كل شيء على الجهاز."));
    else if (outcome.accepted < outcome.sent)
        Messages::showFailure(SendScreen::tr("أُرسل %1 من %2، والباقي ما زال بانتظار الإرسال.")
                                  .arg(outcome.accepted)
                                  .arg(outcome.sent));
    else if (outcome.sent > 0)
        Messages::showSuccess(SendScreen::tr("اكتمل الإرسال: %1 من %1.").arg(outcome.sent));
    else
        Messages::showSuccess(SendScreen::tr("لم يكن هناك ما يُرسل."));
}

} // namespace

SendScreen::SendScreen(QString kind, std::initializer_list<RowModel::Role> roles)
    : RowsView(roles), m_kind(std::move(kind))
{
    connect(&Uploader::instance(), &Uploader::finished, this,
            [this](const QString &kind, const Uploader::Outcome &outcome) {
                // The Uploader is shared by all tabs, so outcomes of other kinds arrive here too.
                if (kind != m_kind)
                    return;
                if (outcome.failure.isEmpty() && isActive())
                    showRemaining();
                // Also runs on success, where the empty text clears an old error, and its
                // stateChanged makes QML read isBusy again.
                showError(outcome.failure);
            });
}

void SendScreen::send()
{
    if (isBusy())
        return;
    // Another upload's answer, or the download's, may still change what this one would send.
    if (Http::isBusy())
        return showError(Http::awaitedText());
    // A current row of -1 means that no warehouse is picked.
    if (needsWarehouse() && m_warehouses.currentRow() < 0) {
        m_warning = tr("يجب اختيار مخزن للترحيل");
        emit stateChanged();
        return;
    }
    try {
        // If preparing the upload throws a DatabaseError, send is never entered and the error is
        // shown instead.
        Uploader::instance().send(m_kind, service(), build(), {whenAnswered(), announce});
        m_warning.clear();
        showError({});
    } catch (const DatabaseError &error) {
        showError(error.message());
    }
}

Service &SendScreen::service()
{
    // Made on first use and then kept for the warehouse request and later sends.
    return m_service ? *m_service : m_service.emplace();
}

void SendScreen::activate()
{
    // An empty list would say that nothing waits.
    if (!tryRead([this] { rows()->setRows(read()); }))
        showError(tr("تعذّرت قراءة ما ينتظر الإرسال."));
    if (!needsWarehouse())
        return;
    service().GetAllWarehouse().then(
        this, [this](const QString &reply) { showWarehouses(reply); },
        [this](const QString &fault) {
            // Undoes the block that an empty warehouse list may have left; send still insists on a
            // picked warehouse.
            m_canSend = true;
            showError(fault);
        });
}

void SendScreen::showError(const QString &error)
{
    m_error = error;
    emit stateChanged();
}

void SendScreen::showWarehouses(const QString &reply)
{
    Rows offered;
    try {
        // Rows are gathered aside first, so a malformed reply leaves the earlier warehouses and
        // choice untouched.
        for (const DataSetRow &row : DataSetReply(reply).rows("Table"))
            offered.append({{"Code", row.text("Code")}, {"Name", row.text("Name")}});
    } catch (const FormatError &error) {
        return showError(error.message());
    }
    m_warehouses.setRows(offered);
    // A single warehouse is picked at once; with two or more none is, so the salesman has to
    // choose before send goes on.
    m_warehouses.setCurrentRow(offered.size() == 1 ? 0 : -1);
    m_canSend = !offered.isEmpty();
    emit stateChanged();
}
