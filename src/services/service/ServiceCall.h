// The token of a call to the company's server.
#pragma once

#include "Numbers.h"
#include "SoapClient.h"

#include <cmath>
#include <functional>
#include <type_traits>

/// Result is QString, double or void. Attach the handlers before returning to the event loop.
template <typename Result>
class [[nodiscard]] ServiceCall {
public:
    using FaultHandler = std::function<void(const QString &message)>;

    explicit ServiceCall(SoapCall *call) : m_call(call) {}

    /// Exactly one of the handlers runs later, unless `context` is gone by then. The call itself is never
    /// cancelled: work that must outlive a screen takes qApp as its context, and may be attached beside the
    /// screen's own handlers. Nothing may be thrown out of a handler.
    template <typename ResultHandler>
    const ServiceCall &then(const QObject *context, ResultHandler onResult, FaultHandler onFault) const
    {
        QObject::connect(m_call, &SoapCall::faulted, context, onFault);
        QObject::connect(m_call, &SoapCall::answered, context, [onResult, onFault](const QString &text) {
            if constexpr (std::is_invocable_v<ResultHandler>) {
                onResult();
            } else if constexpr (std::is_same_v<Result, QString>) {
                onResult(text);
            } else {
                static_assert(std::is_same_v<Result, double>, "This operation has no result to hand over");
                if (const double number = toNumber(text); text.trimmed().isEmpty() || std::isnan(number))
                    onFault(SoapCall::tr("رد الخادم ليس رقماً."));
                else
                    onResult(number);
            }
        });
        return *this;
    }

private:
    SoapCall *m_call;
};
