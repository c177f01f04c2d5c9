// A stand-in for the company's server, on loopback. Tests run it inside their own process.
#pragma once

#include "Answers.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

class Database;

class StandInServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Call {
        QString operation;
        QStringList arguments;

        /// "LogItem(7, 1001, 42)"
        QString text() const { return operation + '(' + arguments.join(", ") + ')'; }
    };

    enum Mishap {
        /// A SOAP fault with the text faultText.
        Fault,
        /// No answer until release().
        Stall,
        /// The connection is closed without an answer.
        HangUp,
        /// Half of the answer.
        CutOff,
        /// An HTML page with the status 503.
        ErrorPage,
    };
    static inline const QString faultText = QStringLiteral("The stand-in was told to fail.");

    /// Port 0 takes a free one.
    explicit StandInServer(Company served = Company::demo(), quint16 port = 0);

    bool isListening() const { return m_port != 0; }
    /// The address of the service description.
    QString address() const { return endpoint() + "?WSDL"; }
    /// Stores that address in the device settings.
    void attach(Database &device) const;

    /// Every call so far, oldest first; or those of one operation.
    QList<Call> calls(const QString &operation = {}) const;
    void forgetCalls() { m_calls.clear(); }

    /// Gives the operation another result from now on.
    void answer(const QString &operation, const QString &result);
    void answerWith(const QString &operation, Answers::Handler handler);
    /// Spoils one call of the operation, after letting `skipped` calls of it pass.
    void spoil(const QString &operation, Mishap mishap, int skipped = 0);
    /// Answers the calls that were stalled.
    void release();
    /// How many calls are stalled.
    qsizetype stalled() const { return m_stalled.size(); }
    /// Answers one stalled call, counted from the oldest.
    void release(qsizetype index);
    /// Drops every connection and accepts none, or accepts them again.
    void setRefusing(bool refusing);

    /// May be changed between calls. An item is offered again once its "Publish" is above the mark at which
    /// the device acknowledged it.
    Company company;

signals:
    /// Before the call is answered.
    void called(const StandInServer::Call &call);

private:
    struct Plan {
        Mishap mishap;
        int skipped;
    };

    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;
    QString endpoint() const;
    void serveCall(const QHttpServerRequest &request, QTcpSocket *socket);
    std::optional<Mishap> takeMishap(const QString &operation);

    Answers m_answers{company};
    quint16 m_port = 0;
    QList<Call> m_calls;
    QHash<QString, Plan> m_plans;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_stalled;
};
