// Carries uploads to the server and applies the answers, whatever has become of the screens that started
// them.
#pragma once

#include "Upload.h"

#include <QObject>
#include <QSet>

class Service;

class Uploader : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        qsizetype sent = 0;
        qsizetype accepted = 0;
        /// When it is not empty, nothing has changed.
        QString failure;
    };

    struct Handlers {
        /// The server has answered, and the answer is about to be applied.
        std::function<void()> answered;
        std::function<void(const Outcome &)> finished;
    };

    static Uploader &instance();

    /// An upload of this kind awaits its answer. A second one would send the same documents again.
    bool isBusy(const QString &kind) const { return m_busy.contains(kind); }

    /// The handlers outlive the caller, and must not hold on to it.
    void send(const QString &kind, Service &service, const Upload &upload, const Handlers &handlers);

signals:
    void finished(const QString &kind, const Uploader::Outcome &outcome);

private:
    static Outcome apply(const Upload &upload, const QString &reply, const Handlers &handlers);

    QSet<QString> m_busy;
};
