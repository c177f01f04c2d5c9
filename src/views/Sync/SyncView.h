// The download screen: its options, its progress and its log.
#pragma once

#include "DownloadLog.h"
#include "View.h"

#include <QPointer>

class Download;

class SyncView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SyncViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int deviceCode READ deviceCode NOTIFY stateChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY stateChanged)
    Q_PROPERTY(QString failure MEMBER m_failure NOTIFY stateChanged)
    Q_PROPERTY(bool offersFullDownload MEMBER m_offersFullDownload NOTIFY stateChanged)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY progressed)
    Q_PROPERTY(int counter READ counter NOTIFY progressed)
    Q_PROPERTY(int total READ total NOTIFY progressed)
    Q_PROPERTY(DownloadLog *log READ log CONSTANT)
    Q_PROPERTY(QString logText READ logText NOTIFY stateChanged)
public:
    // QML passes these values as plain numbers to isTicked() and tick(). BonusesBox has no case in
    // option() and is served by its default.
    enum Box { FullBox, CustomersBox, TransactionsBox, ItemsBox, BonusesBox };
    Q_ENUM(Box)

    SyncView();
    ~SyncView() override;

    int deviceCode() const;
    bool isRunning() const;
    int counter() const;
    int total() const;
    DownloadLog *log() { return &m_log; }
    // Notified by stateChanged and not by each new line, so a binding to it refreshes when a run
    // starts or ends, not while lines arrive.
    QString logText() const { return m_log.text(); }

    // Not const, because option() hands out a writable reference.
    Q_INVOKABLE bool isTicked(int box) { return option(box); }
    Q_INVOKABLE void tick(int box, bool ticked);
    Q_INVOKABLE void start();
    Q_INVOKABLE void openDataFile();

signals:
    // For the device, the running flag, the failure, the offer and the log text; progressed covers
    // the status and the counters, which change far more often during a run.
    void stateChanged();
    void progressed();

protected:
    void initialize() override;
    void activate() override;

private:
    // Four of the five flags live in the Download, so it must exist when this is called.
    bool &option(int box);
    void EnableDisable();
    void showStatus(const QString &status);

    /// Not a child: the reply in flight is written even when this screen is gone.
    QPointer<Download> m_download;
    // Filled by the Download's signals. QML gets a pointer to this member, valid only as long as
    // the view.
    DownloadLog m_log;
    QString m_status;
    QString m_failure;
    // Follows the full box after a tick of any box, and goes back to false in EnableDisable().
    bool m_offersFullDownload = false;
    /// Bonus policies are fetched whatever their box says.
    bool m_bonuses = true;
};
