/*
 * Drives a Download object from the screen: the boxes write into its options, start() sets it
 * going, and its signals come back as log lines, progress, a status or a failure. The Download
 * belongs to the application and not to the view, so it can finish after the view is gone.
 * EnableDisable() closes each start, success and failure by withdrawing the full-download offer
 * and announcing the state.
 */
#include "SyncView.h"

#include "Download.h"
#include "Navigator.h"
#include "Schema.h"
#include "SyncFromFile.h"

SyncView::SyncView() : m_download(new Download(qApp))
{
    connect(m_download, &Download::logged, &m_log, &DownloadLog::add);
    connect(m_download, &Download::logCleared, &m_log, &DownloadLog::clear);
    connect(m_download, &Download::progressed, this, &SyncView::progressed);
    connect(m_download, &Download::arrived, this, [this] { showStatus(QString::number(counter())); });
    connect(m_download, &Download::succeeded, this, [this] {
        showStatus("Done");
        EnableDisable();
    });
    connect(m_download, &Download::failed, this, [this](const QString &message) {
        // Only the first line is shown: "A\nB" gives "A".
        m_failure = message.section('\n', 0, 0).trimmed();
        EnableDisable();
    });
}

SyncView::~SyncView()
{
    // The QPointer is null if the Download has already been destroyed.
    if (m_download)
        m_download->abandon();
}

int SyncView::deviceCode() const
{
    return m_download->device();
}

bool SyncView::isRunning() const
{
    return m_download->isRunning();
}

int SyncView::counter() const
{
    return m_download->counter();
}

int SyncView::total() const
{
    return m_download->total();
}

// The navigator is the connection's context and the lambda holds nothing of the view, so the
// connection outlasts the view.
void SyncView::initialize()
{
    // The salesman may have left this screen before the answer that moves a customer comes.
    connect(m_download, &Download::customerMoved, &applicationNavigator(),
            [navigator = &applicationNavigator()](double old, double now) {
                renumberCustomer(*navigator, old, now);
            });
}

void SyncView::activate()
{
    // Returning to a running download must not reset its counters.
    if (isRunning())
        return;
    m_download->resetCounters();
    tryRead([this] { m_download->readDevice(); });
    emit stateChanged();
    createTables(database());
}

// Returns a reference, so that isTicked() reads and tick() writes the same flag. Any number
// without a case of its own means the bonus box.
bool &SyncView::option(int box)
{
    switch (box) {
    case FullBox:
        return m_download->options.full;
    case CustomersBox:
        return m_download->options.customers;
    case TransactionsBox:
        return m_download->options.transactions;
    case ItemsBox:
        return m_download->options.items;
    default:
        return m_bonuses;
    }
}

void SyncView::tick(int box, bool ticked)
{
    option(box) = ticked;
    m_offersFullDownload = option(FullBox);
    emit stateChanged();
}

void SyncView::start()
{
    // Cleared before start(), so that a failure reported from within it is kept.
    m_failure.clear();
    showStatus({});
    m_download->start();
    EnableDisable();
}

void SyncView::openDataFile()
{
    push(ScreenId::of<SyncFromFile>());
}

void SyncView::EnableDisable()
{
    m_offersFullDownload = false;
    emit stateChanged();
}

void SyncView::showStatus(const QString &status)
{
    m_status = status;
    emit progressed();
}
