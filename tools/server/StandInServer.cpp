/*
 * Serves the SOAP service, its description, data files and map answers over HTTP. A posted call is
 * checked against the contract, recorded and announced, and then answered by m_answers unless a
 * planned mishap says otherwise. Responses are built as whole byte arrays and written straight to
 * the socket, which lets a test delay one, halve it or drop it. Stalled responses wait in
 * m_stalled with their sockets until they are released.
 */
#include "StandInServer.h"

#include "CompanyFile.h"
#include "Contract.h"
#include "Database.h"
#include "MapAnswers.h"
#include "XmlElement.h"

#include <QBuffer>
#include <QHttpServerRequest>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUrlQuery>

namespace {

const QString servicePath = QStringLiteral("/HalvernWS/Service.asmx");
constexpr auto xmlType = "text/xml; charset=utf-8";

/// Made whole, so that it can be held back or cut off.
QByteArray httpResponse(const QByteArray &status, const QByteArray &body, const QByteArray &type = xmlType)
{
    // Content-Length counts the whole body, so a client can tell that a cut-off answer is short.
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray faultResponse(const QString &text)
{
    return httpResponse("500 Internal Server Error", Contract::fault(text));
}

QByteArray errorPage(const QByteArray &status)
{
    return httpResponse(status, "<!DOCTYPE html><html><body><h1>" + status + "</h1><hr></body></html>",
                        "text/html");
}

/// As strict as a real server: the action, the argument names and the numbers must be right.
StandInServer::Call readCall(const QHttpServerRequest &request)
{
    const XmlElement wrapper = XmlElement::parse(request.body()).child("Body").firstChild();
    const Contract::Operation *operation = Contract::operation(wrapper.name);
    // The header value must include the double quotes around the action.
    if (!operation || request.value("SOAPAction") != '"' + operation->action().toUtf8() + '"')
        throw FormatError("Unknown operation or SOAPAction.");

    StandInServer::Call call{operation->name};
    for (const auto &[type, name] : operation->parameters) {
        const QString text = wrapper.child(name).text;
        // A null text counts as missing. An empty one that is not null passes for a string, but
        // fails as an int or a double.
        bool isValid = !text.isNull();
        if (type == u"int")
            text.toInt(&isValid);
        else if (type == u"double")
            text.toDouble(&isValid);
        if (!isValid)
            throw FormatError(QStringLiteral("%1 is missing or is no %2.").arg(name, type));
        // Arguments are kept as text in the order of the signature, whatever their order in the
        // request.
        call.arguments.append(text);
    }
    return call;
}

} // namespace

// Members are built in the order of their declaration: company comes before m_answers, which is
// built from it, and the port is opened last. Port 0 in m_port means that listening failed.
StandInServer::StandInServer(Company served, quint16 port)
    : company(std::move(served)), m_port(listen(QHostAddress::LocalHost, port))
{
}

QString StandInServer::endpoint() const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(servicePath);
}

void StandInServer::attach(Database &device) const
{
    device.execute("UPDATE DeviceInfo SET WSDl = ?", {address()});
}

QList<StandInServer::Call> StandInServer::calls(const QString &operation) const
{
    QList<Call> found = m_calls;
    if (!operation.isEmpty())
        found.removeIf([&](const Call &call) { return call.operation != operation; });
    return found;
}

void StandInServer::answer(const QString &operation, const QString &result)
{
    answerWith(operation, [result](auto &) { return result; });
}

void StandInServer::answerWith(const QString &operation, Answers::Handler handler)
{
    m_answers.replace(operation, std::move(handler));
}

// An operation has one plan at a time, so a second call replaces the first along with its count.
void StandInServer::spoil(const QString &operation, Mishap mishap, int skipped)
{
    m_plans.insert(operation, {mishap, skipped});
}

void StandInServer::release()
{
    while (!m_stalled.isEmpty())
        release(0);
}

void StandInServer::release(qsizetype index)
{
    // The entry leaves the list before the write, so later indexes move down by one. If the client
    // has gone meanwhile, the response is dropped.
    const auto [socket, response] = m_stalled.takeAt(index);
    if (socket && socket->isOpen())
        socket->write(response);
}

void StandInServer::setRefusing(bool refusing)
{
    QTcpServer *listener = servers().first();
    // Closes the listener first, so that a client that reconnects at once is not accepted between
    // the aborts.
    listener->close();
    for (QTcpSocket *socket : findChildren<QTcpSocket *>())
        socket->abort();
    // Takes the same port again, which keeps the address that devices have stored valid.
    if (!refusing)
        listener->listen(QHostAddress::LocalHost, m_port);
}

bool StandInServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    static const QRegularExpression dataFilePath(R"(^/HalvernWS/(\d+)\.xml$)");
    const QString path = request.url().path();

    // The order matters: a POST is a call whatever its query, then comes the description, and the
    // page is left for other requests to this path.
    if (path == servicePath && request.method() == QHttpServerRequest::Method::Post) {
        serveCall(request, socket);
    } else if (path == servicePath && request.url().query().compare("WSDL", Qt::CaseInsensitive) == 0) {
        socket->write(httpResponse("200 OK", Contract::description(endpoint())));
    } else if (path == servicePath) {
        // As ASP.NET answers: a page for people, whose entities no XML reader knows.
        socket->write(httpResponse(
            "200 OK",
            "<html><body><p>Service&nbsp;<a href=\"Service.asmx?WSDL\">description</a></p></body></html>",
            "text/html"));
    } else if (path.startsWith("/map/tiles/")) {
        // In "/map/tiles/12/5/9", section 4 is 5 and section 5 is 9. Section 3 is passed over.
        const QByteArray tile = mapTile(path.section('/', 4, 4).toInt(), path.section('/', 5, 5).toInt());
        socket->write(httpResponse("200 OK", tile, "image/png"));
    } else if (path == u"/map/places") {
        socket->write(
            httpResponse("200 OK", mapPlaces(request.query().queryItemValue("q")), "application/json"));
    } else if (const auto match = dataFilePath.match(path); match.hasMatch()) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        writeDataFile(company, match.captured(1).toInt(), file);
        socket->write(httpResponse("200 OK", file.data()));
    } else {
        // Hands the request on to missingHandler(), which answers 404.
        return false;
    }
    return true;
}

void StandInServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    socket->write(errorPage("404 Not Found"));
}

std::optional<StandInServer::Mishap> StandInServer::takeMishap(const QString &operation)
{
    // The count is compared before it drops. With skipped at 2, two calls pass and the third is
    // spoiled; take() then removes the plan, so later calls pass again.
    if (!m_plans.contains(operation) || m_plans[operation].skipped-- > 0)
        return {};
    return m_plans.take(operation).mishap;
}

void StandInServer::serveCall(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QByteArray response;
    std::optional<Mishap> mishap;
    try {
        const Call call = readCall(request);
        m_calls.append(call);
        // Directly connected slots run here, before the mishap is looked up, so a slot can still
        // spoil this very call. A request that readCall() rejects is neither recorded nor
        // announced.
        emit called(call);
        mishap = takeMishap(call.operation);
        if (mishap == Fault) {
            response = faultResponse(faultText);
        } else if (mishap == ErrorPage) {
            response = errorPage("503 Service Unavailable");
        } else {
            // Also runs for Stall, HangUp and CutOff, so the operation takes effect although the
            // client gets no full answer. Fault and ErrorPage skip it.
            const QString result = m_answers.answer(call.operation, call.arguments);
            response =
                httpResponse("200 OK", Contract::response(*Contract::operation(call.operation), result));
        }
    } catch (const std::runtime_error &error) {
        response = faultResponse(QString::fromUtf8(error.what()));
    }

    if (mishap == Stall) {
        m_stalled.append({socket, response});
    } else if (mishap == HangUp || mishap == CutOff) {
        // HangUp writes nothing; CutOff writes 300 bytes of 601.
        socket->write(response.first(mishap == CutOff ? response.size() / 2 : 0));
        // Queued, so that the connection closes after this handler has returned.
        // disconnectFromHost() first sends what is still waiting to be written.
        QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
    } else {
        socket->write(response);
    }
}
