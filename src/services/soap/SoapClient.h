// A SOAP 1.1 client that learns its wire names from the service's description.
#pragma once

#include "ServiceDescription.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

class QNetworkReply;

/// One call in flight. It emits exactly one of its signals, never before the caller has returned to the event
/// loop, and then deletes itself.
class SoapCall : public QObject {
    Q_OBJECT
signals:
    /// Empty for an operation without a result.
    void answered(const QString &result);
    void faulted(const QString &message);

private:
    friend class SoapClient;
    using QObject::QObject;

    void send(const ServiceDescription &description, const QString &name, const QVariantList &arguments);
    void receive(QNetworkReply &reply, bool isOneWay);
    void succeed(const QString &result);
    void fail(const QString &message);
};

/// Its calls go on when the client is destroyed.
class SoapClient {
public:
    /// Starts loading the description.
    SoapClient(const QString &address, const QString &service, const QString &port);

    QString address() const;

    /// The arguments go by position. A description that failed to load is asked for again.
    SoapCall *call(const QString &operation, const QVariantList &arguments);

private:
    struct Source;
    void load();

    std::shared_ptr<Source> m_source;
};
