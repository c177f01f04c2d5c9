// The client of the company's web service. Each screen that talks to the server owns one.
#pragma once

#include "ServiceAddress.h"
#include "_Super_Service.h"

///     m_service.GetItemQTY(code).then(this, [this](const QString &stock) { ... },
///                                     [this](const QString &fault) { ... });
class Service final : public _Super_Service {
public:
    /// The address is fixed from here on: a later change of the device settings does not reach this client.
    explicit Service(const QString &address = serviceAddress()) : m_address(address)
    {
        preInitializeService();
    }

private:
    QString getWSDLURL() const override { return m_address; }

    QString m_address;
};
