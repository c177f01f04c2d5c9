// Damaged descriptions, replies and data files are taken or refused, and never touch the salesman's work.
// VENDARO_MUTATIONS sizes the round.
#include "Answers.h"
#include "Connection.h"
#include "Contract.h"
#include "Device.h"
#include "ItemFilters.h"
#include "Mutation.h"
#include "ReplyWriter.h"
#include "Service.h"
#include "Upload.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// Answers a GET with the description and anything else with the envelope, whatever they hold.
struct RawServer : QTcpServer {
    // The loopback address and a port picked by the system let several servers run side by side.
    RawServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces. Peeking leaves the bytes in the socket, so the
                // next readyRead sees the request from its beginning again.
                const QByteArray request = socket->peek(socket->bytesAvailable()).trimmed();
                const bool isGet = request.startsWith("GET");
                // A POST is complete once its closing Envelope tag is there; until then nothing is
                // answered.
                if (!isGet && !request.endsWith("Envelope>"))
                    return;
                // Empties the socket, so that a further request on the same connection is not read
                // together with this one.
                socket->readAll();
                // Chosen when the request is answered, so a test can change either body between
                // two calls.
                const QByteArray &body = isGet ? description : envelope;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\n\r\n" + body);
            });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

    // A relative endpoint keeps the calls on this machine, whatever becomes of it.
    QByteArray description = Contract::description("/");
    // Answers the one operation that isAnswered() calls.
    QByteArray envelope = Contract::response(*Contract::operation("GetMaxPublish"), "42");
};

// Returns true for a result and false for a reported failure, so that feed() can count a refusal
// that arrives through a callback and not as an exception.
bool isAnswered(Service &service)
{
    std::optional<bool> answered;
    const QObject context;
    service.GetMaxPublish(demoDevice)
        .then(
            &context, [&](double) { answered = true; }, [&](const QString &) { answered = false; });
    // Silence is neither taken nor refused. Counting it as a refusal would hide a call that hangs,
    // so it ends the program.
    if (!waitFor([&] { return answered.has_value(); }))
        qFatal("A call was neither answered nor failed");
    return *answered;
}

} // namespace

// Each test damages one kind of input and hands it to the code that reads it, through feed(),
// which counts what was taken and then checks the salesman's work. Qt Test calls init() before
// each test, so none starts with rows that another has damaged.
class MutatedInputTest : public QObject {
    Q_OBJECT

    /// Feeds this share of the round to `isTaken`, which may also refuse an input by throwing.
    void feed(int percent, const std::function<bool()> &isTaken)
    {
        // The shares of all calls add up to 100. With the default of 2000, a share of 5 gives 100
        // inputs. A round below 40 leaves that share fewer than two, which cannot pass the check
        // on `taken` below.
        const int inputs = environmentNumber("VENDARO_MUTATIONS", 2000) * percent / 100;
        const QString work = salesmansWork();
        int taken = 0;
        for (int i = 0; i < inputs; ++i) {
            try {
                // A throw skips the addition, so the input counts as refused. An exception of a
                // type not listed here leaves the loop and fails the test.
                taken += isTaken();
            } catch (const FormatError &) {
            } catch (const DataFileError &) {
            } catch (const DatabaseError &) {
            }
        }
        qInfo("%d inputs, %d taken", inputs, taken);
        // If all were taken, the damage would be too mild; if none were, nothing would have got
        // past the parser.
        QVERIFY(taken > 0 && taken < inputs);
        // Compared once after all inputs, so a failure does not tell which of them did the harm.
        QCOMPARE(salesmansWork(), work);
        QCOMPARE(TestData::query("PRAGMA integrity_check"), "ok");
    }

    QByteArray mutate(const QByteArray &xml) { return mutated(xml, m_dice); }

    Dice m_dice;
    // stockDevice() takes its three lines for each document from the first three items, so fewer
    // would make shorter documents.
    Company m_company = smallCompany(3, 1);
    std::optional<TestData> m_data;

private slots:
    void init()
    {
        // emplace destroys the previous test's TestData before it builds the new one, so two never
        // exist together.
        stockDevice(m_data.emplace(), m_company);
        // SQLite then does not wait for the disk at each commit. That costs safety only when the
        // system itself goes down, and it saves time over many transactions.
        database().execute("PRAGMA synchronous = OFF");
    }

    void descriptions()
    {
        QFile file(TEST_FOLDER "/../services/ports.wsdl");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ports = file.readAll();
        // Reads the description directly, without a server; a refusal can only come as an
        // exception.
        feed(20, [&] {
            ServiceDescription::read(XmlElement::parse(mutate(ports)), "Service", "ServiceSoap");
            return true;
        });

        RawServer server;
        const QByteArray whole = server.description;
        // Now the damaged description travels over HTTP to a Service. Each input needs a new one,
        // and each starts from `whole`, so that damage does not pile up.
        feed(5, [&] {
            server.description = mutate(whole);
            Service service(server.address());
            return isAnswered(service);
        });
    }

    void envelopes()
    {
        RawServer server;
        Service service(server.address());
        // An undamaged fault is already a refusal, so both outcomes of a call get damaged.
        const QByteArrayList envelopes{server.envelope, Contract::fault("No")};
        feed(10, [&] {
            server.envelope = mutate(m_dice.pick(envelopes));
            return isAnswered(service);
        });
    }

    void downloadReplies()
    {
        using Write = std::function<void(ReplyWriter &, const DataSetReply &)>;
        // Fits the methods that take a third argument to the signature that the others share.
        const auto inList = [](auto write) -> Write {
            return [write](ReplyWriter &writer, const DataSetReply &reply) {
                (writer.*write)(reply, {0, 1});
            };
        };
        const Answers answers(m_company);
        const QString item = QString::number(m_company.items.firstKey());
        const QString customer = QString::number(m_company.customers.firstKey());
        const auto reply = [&](const char *operation, const QString &subject = "7") {
            return answers.answer(operation, {subject, "0"}).toUtf8();
        };
        // Pairs each reply with the method that stores it, so that damage reaches code that
        // expects this very shape.
        const std::pair<QByteArray, Write> replies[] = {
            {reply("GetAllCategories"), &ReplyWriter::categories},
            {reply("GetAllManifacturers"), &ReplyWriter::manufacturers},
            {reply("GetAllCustomers", customer), inList(&ReplyWriter::customer)},
            {reply("GetStatementOfAccount", customer),
             [&](ReplyWriter &writer, const DataSetReply &damaged) {
                 writer.statement(damaged, customer.toDouble());
             }},
            {reply("GetAllItems", item), inList(&ReplyWriter::wholeItem)},
            {reply("GetAllItemsWithoutPic", item), inList(&ReplyWriter::itemWithoutPicture)},
            // Hashing the password would take most of the round.
            {reply("GetSalesManSettings").replace("Table5", "Table4"), &ReplyWriter::settings},
            {reply("GetRemarks"), &ReplyWriter::remarks},
            {reply("GetAllWarehouse"), &ReplyWriter::warehouses},
            {reply("GetTargets"), &ReplyWriter::targets},
            {reply("GetAllNotese"), &ReplyWriter::notes},
            {reply("GetBoneses"), &ReplyWriter::bonuses},
        };
        feed(45, [&] {
            const auto chosen = m_dice.pick(replies);
            // Built before the writer, so a reply that does not parse never gets as far as the
            // database. fromUtf8 turns broken byte sequences into replacement characters.
            const DataSetReply damaged(QString::fromUtf8(mutate(chosen.first)));
            ReplyWriter writer(Connection::sqlConnection, demoDevice);
            writer.atomically([&] { chosen.second(writer, damaged); });
            // Now and then the filters are also built from whatever the damaged replies have left
            // in the tables.
            if (m_dice.oneIn(20))
                cacheItemFilters(database());
            return true;
        });
    }

    /// No answer names the order that was sent, so it must stay.
    void uploadAnswers()
    {
        const Upload upload = documentsUpload(database(), "O", {6}, "1");
        const QByteArray answer = dataSet({{"Order", {Record{{"Code", 1}}, Record{{"Code", 3}}}}}).toUtf8();
        feed(10, [&] {
            // Damage can put a 6 into the answer, which would rightly acknowledge order 6. Turning
            // each 6 into a 5 rules that out.
            const QByteArray damaged = mutate(answer).replace('6', '5');
            upload.apply(database(), XmlElement::parse(QString::fromUtf8(damaged)));
            return true;
        });
    }

    void dataFiles()
    {
        // The file that stockDevice() wrote and applied, so an undamaged part of it matches what
        // the device already holds.
        QFile file(m_data->dataDir() + '/' + dataFileName);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        feed(10, [&] {
            // Without this, a shorter input would keep the tail of the one before it.
            file.resize(0);
            file.write(mutate(whole));
            // applyDataFile() gets only the name, so what still sits in this QFile's buffer would
            // be missing from what it reads.
            file.flush();
            applyDataFile(database(), file.fileName(), demoDevice);
            cacheItemFilters(database());
            return true;
        });
    }
};

VENDARO_TEST_MAIN(MutatedInputTest)
#include "MutatedInputTest.moc"
