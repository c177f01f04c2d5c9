/*
 * Turns calls by name and position into SOAP requests and reports each outcome as a signal on a
 * SoapCall. The client loads the service's description into a Source that it shares with the load
 * in flight; calls made before it arrives wait there, and the outcome of the load sends or fails
 * them together. A sent call is checked against its operation, wrapped by envelope and posted, and
 * receive sorts the reply into a result or a fault.
 */
#include "SoapClient.h"

#include "Http.h"
#include "XmlElement.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamWriter>

namespace {

const QString exampleAddress = QStringLiteral("http://server/HalvernWS/Service.asmx?WSDL");
const QString envelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The value's own type is looked at before the declared one: a string goes out unchanged even
// where the schema says int. What is neither a string nor declared boolean passes through double,
// so 1000000.0 becomes "1000000", 2.50 becomes "2.5" and an invalid variant "0".
QString wireText(const QVariant &value, const QString &type)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (type == u"boolean")
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Never an exponent, and no point in a whole number: the server may declare it int, long or decimal.
    const double number = value.toDouble();
    return std::isnan(number) ? QStringLiteral("NaN")
                              : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QByteArray envelope(const SoapOperation &operation, const QVariantList &arguments)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    // Declared before the root opens, so that the writer uses this prefix rather than making one
    // up.
    xml.writeNamespace(envelopeNamespace, "soap");
    xml.writeStartElement(envelopeNamespace, "Envelope");
    xml.writeStartElement(envelopeNamespace, "Body");
    xml.writeStartElement(operation.namespaceUri, operation.element);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const SoapParameter &parameter = operation.parameters[i];
        xml.writeTextElement(parameter.namespaceUri, parameter.name, wireText(arguments[i], parameter.type));
    }
    xml.writeEndDocument();
    return bytes;
}

QByteArray bodyOf(QNetworkReply &reply)
{
    // A reply that timed out is closed already.
    return reply.isOpen() ? reply.readAll() : QByteArray();
}

} // namespace

void SoapCall::send(const ServiceDescription &description, const QString &name, const QVariantList &arguments)
{
    const auto operation = description.operations.constFind(name);
    if (operation == description.operations.cend())
        return fail(tr("الخادم لا يقدّم العملية %1.").arg(name));
    // envelope takes parameters[i] for arguments[i], so two values for three parameters have to
    // stop here.
    if (operation->parameters.size() != arguments.size())
        return fail(tr("الخادم ينتظر عدداً آخر من القيم في العملية %1.").arg(name));

    QNetworkRequest request(description.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    // SOAP 1.1 puts the action in quotes. simplified turns line breaks into spaces, which keeps
    // the value on one header line.
    request.setRawHeader("SOAPAction", '"' + operation->action.simplified().toUtf8() + '"');
    QNetworkReply *reply = Http::post(request, envelope(*operation, arguments));
    // isOneWay is copied because the description may be gone when the reply comes. With this as
    // context, a call that has been destroyed receives nothing.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, isOneWay = operation->isOneWay] { receive(*reply, isOneWay); });
}

// SOAP 1.1 sends faults with HTTP status 500, so the body is read even after an error, and a fault
// found in it goes before the transport's own text.
void SoapCall::receive(QNetworkReply &reply, bool isOneWay)
{
    const bool arrived = reply.error() == QNetworkReply::NoError;
    if (arrived && isOneWay)
        return succeed({});

    XmlElement document;
    try {
        document = XmlElement::parse(bodyOf(reply));
    } catch (const FormatError &error) {
        return fail(arrived ? error.message() : Http::failureText(reply));
    }

    const XmlElement &body = document.child("Body");
    if (const XmlElement &fault = body.child("Fault"); !fault.isNull()) {
        const QString text = fault.child("faultstring").text.trimmed();
        fail(text.isEmpty() ? tr("أبلغ الخادم عن خطأ دون تفاصيل.") : text);
    } else if (!arrived) {
        fail(Http::failureText(reply));
    } else if (document.name != u"Envelope" || body.isNull()) {
        fail(tr("رد الخادم ليس رسالة SOAP."));
    } else {
        // The result is the text of the first element inside the response wrapper: a Body holding
        // a response that holds a result of 12 answers "12".
        succeed(body.firstChild().firstChild().text);
    }
}

void SoapCall::succeed(const QString &result)
{
    emit answered(result);
    deleteLater();
}

void SoapCall::fail(const QString &message)
{
    // Queued, because a call can fail before its caller has connected to it.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            emit faulted(message);
            deleteLater();
        },
        Qt::QueuedConnection);
}

/// Shared with the load in flight, so that the calls waiting for it are sent even without their client.
struct SoapClient::Source {
    struct WaitingCall {
        SoapCall *call;
        QString operation;
        QVariantList arguments;
    };

    QString address;
    QString service;
    QString port;
    std::optional<ServiceDescription> description;
    bool isLoading = false;
    QList<WaitingCall> waiting;

    /// Returns what went wrong, if anything did.
    QString take(QNetworkReply &reply)
    {
        if (reply.error() != QNetworkReply::NoError)
            return Http::failureText(reply);
        try {
            description = ServiceDescription::read(XmlElement::parse(bodyOf(reply)), service, port);
            // A relative endpoint is completed from the address that finally answered, after
            // redirects; an absolute one stays as it is. When read throws, description stays
            // empty.
            description->endpoint = reply.url().resolved(description->endpoint);
            return {};
        } catch (const FormatError &error) {
            // An address without "?WSDL" gets the service's page for people, which says only what it is not.
            return QCoreApplication::translate(
                       "SoapClient", "لم يُرجع العنوان «%1» وصف الخدمة. تحقّق منه في الإعدادات: "
                                     "ينتهي عنوان وصف الخدمة عادةً بـ Service.asmx?WSDL، مثل %2\n(%3)")
                .arg(address, exampleAddress, error.message());
        }
    }
};

SoapClient::SoapClient(const QString &address, const QString &service, const QString &port)
    : m_source(std::make_shared<Source>(Source{address, service, port}))
{
    load();
}

QString SoapClient::address() const
{
    return m_source->address;
}

SoapCall *SoapClient::call(const QString &operation, const QVariantList &arguments)
{
    auto *call = new SoapCall(qApp);
    if (m_source->description) {
        call->send(*m_source->description, operation, arguments);
    } else {
        // Queued before load, since load fails the whole list at once when the address has no
        // scheme, and this call must be in it.
        m_source->waiting.append({call, operation, arguments});
        load();
    }
    return call;
}

void SoapClient::load()
{
    // A new device holds no address yet; Qt would only say that the protocol "" is unknown.
    if (QUrl(m_source->address.trimmed()).scheme().isEmpty()) {
        const QString message =
            QCoreApplication::translate("SoapClient",
                                        "«%1» ليس عنوان خادم. أدخل في الإعدادات عنوان وصف الخدمة، مثل %2")
                .arg(m_source->address, exampleAddress);
        for (const Source::WaitingCall &waiting : std::exchange(m_source->waiting, {}))
            waiting.call->fail(message);
        return;
    }
    // The load already running will also serve the calls that have joined the list since. The flag
    // is set only after the address check, whose early return would otherwise leave it set for
    // good.
    if (std::exchange(m_source->isLoading, true))
        return;

    // A blank typed after the address is no part of it.
    QNetworkReply *reply = Http::get(QUrl(m_source->address.trimmed()));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, source = m_source] {
        // Cleared first, so that a call made after a failed load can start another.
        source->isLoading = false;
        const QString failure = source->take(*reply);
        for (const auto &[call, operation, arguments] : std::exchange(source->waiting, {})) {
            if (source->description)
                call->send(*source->description, operation, arguments);
            else
                call->fail(failure);
        }
    });
}
