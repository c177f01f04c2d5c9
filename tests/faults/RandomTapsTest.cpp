// A finger or a mouse that taps anything, while the server answers late, each answer held back for steps of
// its own, wrongly or not at all, and refuses some of what it is sent. Nothing may crash or warn, no read may
// fail, and after each step every stored document is as the rules allow, only what the server accepted has
// left the send list, a customer who took another code took what is his with him, and a finished download
// left every customer that the company listed on the device with his statement. VENDARO_TAPS sizes the round;
// VENDARO_TRACE=1 prints each step.
#include "Codes.h"
#include "Device.h"
#include "Download.h"
#include "ItemTree.h"
#include "Mutation.h"
#include "Order.h"
#include "Payment.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "StandInServer.h"
#include "Uploader.h"
#include "XmlElement.h"
#include "XmlText.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

namespace {

/// Random taps wear the data down, so each walk gets a new device.
constexpr int tapsPerWalk = 500;
/// Left alone, the finger stays among the few screens that are easy to reach.
constexpr int tapsPerOuting = 50;

// Typed texts may hold any printable character.
const QChar fieldEnd(0x1f);
const QChar rowEnd(0x1e);

/// The maintenance screen may have dropped them.
bool hasTables(std::initializer_list<const char *> tables)
{
    return std::ranges::all_of(tables, [](const char *table) {
        return database().value("SELECT 1 FROM sqlite_master WHERE name = ?", {table}).toBool();
    });
}

/// Every stored goods document and receipt, by type and code, and every customer who waits to be uploaded,
/// by "K" and code, as their rows stand. The second field is 0 for what has not left the device. Whom a
/// document is for is judged apart (Owners), as its customer may take another code.
QHash<QString, QString> storedDocuments()
{
    QHash<QString, QString> documents;
    if (!hasTables({"Header", "StockTransactions", "TblTransactions", "Customers"}))
        return documents;
    database().forEach(R"(
        SELECT H.Type || ' ' || H.Code AS Document, H.Status, NULL, H.Dat, H.Tim, H.OutTime, H.Remarks,
               (SELECT group_concat(ItemCode || ':' || ifnull(QTY, '') || ':' || ifnull(Bonos, '') || ':' ||
                                    ifnull(Price, '') || ':' || ifnull(Price2, ''), ',')
                FROM StockTransactions L WHERE L.Code = H.Code AND L.Type = H.Type) AS Lines,
               (SELECT group_concat(Amount, ',') FROM TblTransactions T WHERE T.Code = H.Code AND T.Type = H.Type)
                   AS Amounts,
               H.rowid AS Position
        FROM Header H WHERE H.Type IN ('O', 'X', 'C', 'S', 'P')
        UNION ALL
        SELECT 'K ' || Code, 0, Name, Telephone, Address, WareHouse, Sign1, Sign2, NULL, rowid FROM Customers
        WHERE Sync = 1
        ORDER BY 1, Position)",
                       {}, [&](const Row &row) {
                           QStringList values;
                           for (const QVariant &value : row.values())
                               values.append(value.toString());
                           // Where a row stands only orders them; rewritten as it was, it is the same.
                           values.removeLast();
                           documents[row.text("Document")] += values.join(fieldEnd) + rowEnd;
                       });
    return documents;
}

/// Every photograph, by "I" and file, with the number of its rows: its customer's new code makes no other
/// photograph of it.
QHash<QString, int> storedPhotographs()
{
    QHash<QString, int> photographs;
    if (!hasTables({"CustomerImages"}))
        return photographs;
    database().forEach("SELECT Img FROM CustomerImages", {},
                       [&](const Row &row) { ++photographs["I " + valueText(row.value("Img"))]; });
    return photographs;
}

/// Every customer code on the device.
QSet<double> customerCodes()
{
    QSet<double> codes;
    if (hasTables({"Customers"}))
        database().forEach("SELECT Code FROM Customers", {},
                           [&](const Row &row) { codes.insert(row.number("Code")); });
    return codes;
}

/// Who each document, receipt and photograph is for, by customer code, and where each customer stands, by
/// rowid. The document and receipt being taken count as what they will be stored as.
struct Owners {
    QHash<QString, double> items;
    struct Customer {
        double code;
        QString name;
        bool isCompanys;
    };
    QHash<qint64, Customer> customers;

    static Owners now()
    {
        Owners owners;
        if (!hasTables({"Header", "CustomerImages", "Customers"}))
            return owners;
        database().forEach(
            "SELECT Type || ' ' || Code AS Document, Customer FROM Header "
            "WHERE Type IN ('O', 'X', 'C', 'S', 'P')",
            {}, [&](const Row &row) { owners.items.insert(row.text("Document"), row.number("Customer")); });
        database().forEach("SELECT rowid AS Position, CustomerCode FROM CustomerImages", {},
                           [&](const Row &row) {
                               owners.items.insert("I " + row.text("Position"), row.number("CustomerCode"));
                           });
        if (Order::Ord.Hdr.Status == DocumentStatus::Open) {
            owners.items.insert(Order::Ord.Hdr.Type + ' ' + QString::number(Order::Ord.Hdr.Code),
                                Order::Ord.Hdr.Customer);
        }
        if (Payment::Pay)
            owners.items.insert("open receipt", Payment::Pay->Hdr.Customer);
        database().forEach(
            "SELECT rowid AS Position, Code, Name, Sts FROM Customers", {}, [&](const Row &row) {
                owners.customers.insert(row.value("Position").toLongLong(),
                                        {row.number("Code"), row.text("Name"), row.value("Sts") == 0});
            });
        return owners;
    }
};

/// What storedDocuments() holds of an entry, without its key.
QString withoutKey(const QString &rows)
{
    QStringList kept = rows.split(rowEnd);
    for (QString &row : kept)
        row = row.section(fieldEnd, 1);
    return kept.join(rowEnd);
}

/// A customer who waits for upload and took the next free code, all else as it was, has not left.
bool tookAnotherCode(const QString &key, const QHash<QString, QString> &before,
                     const QHash<QString, QString> &after)
{
    return key.startsWith("K ") && !after.contains(key) &&
           std::ranges::any_of(after.asKeyValueRange(), [&](const auto &entry) {
               return entry.first.startsWith("K ") && !before.contains(entry.first) &&
                      withoutKey(entry.second) == withoutKey(before.value(key));
           });
}

/// What an element of an upload carries, without what the send screen adds to it.
QString contentOf(const XmlElement &element)
{
    static const QStringList added{"Device", "SalesMan", "WareHouse"};
    QString content = element.name + '=' + element.text;
    for (const XmlElement &child : element.children) {
        if (!added.contains(child.name))
            content += '[' + contentOf(child) + ']';
    }
    return content;
}

/// The key in storedDocuments() or storedPhotographs() of what an element of an upload stands for.
QString keyOf(const XmlElement &element)
{
    const auto code = [&] { return numberText(toNumber(element.child("Code").text)); };
    if (element.name == u"Customer")
        return "K " + code();
    if (!element.child("Img").isNull())
        return "I " + element.child("Img").text;
    return element.child("Type").text + ' ' + code();
}

/// The actions that may change or take away an unsent document or customer: a save, a confirmed delete, an
/// export, a deposit, and whatever is done on the maintenance and data file screens.
bool mayChangeDocuments(const QString &screen, const QString &control)
{
    static const QStringList controls{"CmdSave", "CmdConfirm", "CmdExport", "CmdOkName"};
    static const QStringList screens{"SqlOperations", "DbAdmin", "SyncFromFile", "Deposit", "Password"};
    return controls.contains(control) || screens.contains(screen);
}

/// The controls that store, reopen, delete and send, which a finger that taps anything seldom finds.
bool isDecisive(const QQuickItem *item)
{
    static const QStringList decisive{"CmdSave", "CmdEdit", "Cmdd",         "CmdConfirm",
                                      "Cmd",     "CmdAdd",  "CmdMarkUnsent"};
    return decisive.contains(item->objectName());
}

void openDayBrowser(Driver &app)
{
    app.tap("OpenAllOrders");
    app.tap("partiesGrid/0");
}

void reopenFirstOrder(Driver &app)
{
    openDayBrowser(app);
    app.tap("CmdEdit");
    app.tap("OpenChecoutView");
}

void openSendHub(Driver &app)
{
    app.tap("OpenSendAll");
    app.tap("OpenSendAllOrdersView");
}

bool takesText(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

class Walk : TestData {
public:
    Walk(Dice &dice, QSet<QString> &seen) : m_dice(dice), m_seen(seen)
    {
        stockDevice(*this, m_server.company);
        m_server.attach(database());
        sql("UPDATE DeviceInfo SET DeleteAfterSend = " + QString::number(dice.below(2)));
        // Enough that the server's answer can take some and leave others.
        sql(R"(INSERT INTO CustomerImages SELECT Code, 'file:///a' || rowid || '.jpg', 0 FROM Customers LIMIT 3;
               INSERT INTO Customers (Code, Name, Sync) VALUES (900002, 'b', 1), (900003, 'c', 1))");
        dialogs.root = dataDir();
        dialogs.savePath = dataDir() + "/saved.xml";
        dialogs.picturePath = m_camera.file.toLocalFile();
        QObject::connect(&m_server, &StandInServer::called, [this](auto &call) { plan(call); });
        QObject::connect(&Uploader::instance(), &Uploader::finished, &m_server,
                         [this](const QString &, const Uploader::Outcome &outcome) {
                             m_answered = true;
                             sent += outcome.accepted;
                         });

        m_app.emplace(dataDir());
        m_app->resize(Driver::smallScreen);
        m_app->tap("CmdLog");
    }

    void run(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            m_answered = false;
            m_rowsRenumbered = false;
            const QHash<QString, QString> before = storedDocuments();
            const QHash<QString, int> photographsBefore = storedPhotographs();
            const Owners ownersBefore = Owners::now();
            const QSet<double> customersBefore = customerCodes();
            // An answer may arrive on the way.
            if (tap % tapsPerOuting == 0)
                setOut();
            const QString screen = m_app->screen();
            // What the checkout shows is what its save must store.
            m_shown = shows("ChecoutView") ? std::optional(Order::Ord) : std::nullopt;
            step();
            judge(before, screen);
            judgeByLedger(before, photographsBefore, screen);
            judgeOwners(ownersBefore, screen);
            noteCustomersGone(customersBefore, screen);
            judgeDownload();
            if (QTest::currentTestFailed())
                return;
            for (const View *view : m_app->application.navigator().findChildren<View *>()) {
                if (view->isActive())
                    m_seen.insert(view->metaObject()->className());
            }
            answerWhenDue();
            if (geolocation.isRunning() && m_dice.oneIn(8))
                geolocation.report({31.95, 35.91});
        }

        // What is still held back arrives on the home screen.
        m_app->application.navigator().popToFirst();
        m_server.release();
        m_due.clear();
        QTest::qWait(100);
        QCOMPARE(query("PRAGMA integrity_check"), "ok");
    }

private:
    void plan(const StandInServer::Call &call)
    {
        const QString &operation = call.operation;
        // A run begins with it.
        if (operation == u"GetMaxPublish") {
            m_listed = {};
            m_runGarbled = false;
            m_customersGone.clear();
        }
        // What the run is told that the company lists, as it stands when the run asks.
        if (operation == u"GetCustomerCount")
            m_listed.customers = m_server.company.customers.keys();
        if (operation == u"GetItemCountForbalances")
            m_listed.statements = m_server.company.customers.keys();
        listenToDownloads();
        static const QStringList besideTheRun{"SaveOrders", "SaveNewCustomers", "GetAllWarehouse",
                                              "SaveItemQTY", "GetItemQTY"};
        // A line that is only slow lets a download come to its end.
        const bool isQuiet = m_isLineQuiet && !besideTheRun.contains(operation);
        const bool isGarbled = m_dice.oneIn(8) && !isQuiet;
        m_runGarbled = m_runGarbled || (isGarbled && !besideTheRun.contains(operation));
        std::optional<StandInServer::Mishap> mishap;
        const bool isHeldBack =
            operation == u"GetAllCustomers" && m_heldBack && toNumber(call.arguments.value(0)) == *m_heldBack;
        if (isHeldBack) {
            m_heldBack.reset();
            // Long enough to meet whatever the salesman does next.
            m_isDueLate = true;
        }
        if (isHeldBack || m_dice.oneIn(3))
            mishap = StandInServer::Stall;
        else if (m_dice.oneIn(10) && !isQuiet)
            mishap = m_dice.pick(std::array{StandInServer::Fault, StandInServer::HangUp,
                                            StandInServer::CutOff, StandInServer::ErrorPage});
        const Fate fate = isGarbled                                                            ? Fate::Garbled
                          : mishap == StandInServer::HangUp || mishap == StandInServer::CutOff ? Fate::Lost
                                                                                               : Fate::Heard;
        m_server.answerWith(operation, [this, operation, fate](const QStringList &arguments) {
            const bool isUpload = operation == u"SaveOrders" || operation == u"SaveNewCustomers";
            const QString answer =
                isUpload ? acceptSome(arguments[0], fate) : m_answers.answer(operation, arguments);
            return fate == Fate::Garbled ? QString::fromUtf8(mutated(answer.toUtf8(), m_dice)) : answer;
        });
        if (mishap)
            m_server.spoil(operation, *mishap);
    }

    /// What becomes of the server's answer on its way to the device.
    enum class Fate { Heard, Garbled, Lost };

    /// Takes three in four of the upload's documents, customers or photographs, as a company that finds fault
    /// with some, and names them in its answer.
    QString acceptSome(const QString &upload, Fate fate)
    {
        QString answer;
        for (const XmlElement &element : XmlElement::parse(upload).children) {
            const QString key = keyOf(element);
            // Sent again, so the device has done with the damaged answer that it had of it.
            m_garbled.remove(key);
            if (fate == Fate::Garbled)
                m_garbled.insert(key);
            if (m_dice.oneIn(4)) {
                ++refused;
                continue;
            }
            ++accepted;
            if (fate == Fate::Heard) {
                QStringList &taken = m_accepted[key];
                // The device was told of the first, and should have taken it off the send list. Photographs
                // of one file are told apart only by how many the device holds.
                const bool isTwice = key.startsWith("I ") ? taken.size() >= storedPhotographs().value(key)
                                                          : taken.contains(contentOf(element));
                if (isTwice && !m_maintained && m_twice.isEmpty())
                    m_twice = QStringLiteral("The server accepted %1 twice: %2").arg(key, contentOf(element));
                taken.append(contentOf(element));
            }
            const QString name = element.name == u"Customer" ? "Customer" : "Order";
            answer += '<' + name + '>' +
                      (key.startsWith("I ") ? "<Img>" + xmlText(element.child("Img").text) + "</Img>"
                                            : "<Code>" + element.child("Code").text + "</Code>") +
                      "</" + name + '>';
        }
        return "<NewDataSet>" + answer + "</NewDataSet>";
    }

    void setOut()
    {
        m_app->usePointer(Driver::Pointer::Finger);
        m_app->application.navigator().popToFirst();
        try {
            if (m_dice.oneIn(6))
                companyTakesACode();
            if (m_dice.oneIn(4))
                sendFromHub();
            else if (m_dice.oneIn(3))
                meanwhile();
            else if (m_dice.oneIn(2))
                m_app->push(m_dice.pick(ScreenRegistry::all()));
            else
                m_dice.pick(std::array{visitFirstCustomer, fillOrder, fillOrder, fillReceipt, openDayBrowser,
                                       reopenFirstOrder, openSendHub})(*m_app);
        } catch (const DatabaseError &) {
            throw;
        } catch (const std::runtime_error &error) {
            // Earlier taps have removed what the road needs; the walk goes on from where it ended.
            trace(error.what());
        }
    }

    /// What a salesman does while an answer is on its way: another run, a rebuild or compaction of the file,
    /// another code for a customer.
    void meanwhile()
    {
        switch (m_dice.below(6)) {
        case 0:
            m_app->tap("OpenSyncTab");
            m_app->tap("CmdSync");
            break;
        case 4:
            downloadToItsEnd();
            break;
        case 5:
            leaveADownloadForACustomer();
            break;
        case 1:
            m_rowsRenumbered = true;
            m_app->push(Screen::SqlOperations);
            m_app->tap(m_dice.oneIn(2) ? "CmdRebuild" : "CmdCreate");
            m_app->application.navigator().popToFirst();
            break;
        case 2:
            m_rowsRenumbered = true;
            m_app->tap("OpenPassword");
            m_app->tap("CmdCompact");
            break;
        default:
            visitFirstCustomer(*m_app);
            m_app->tap("CmdEdit");
            m_app->type("TxtCode", QString::number(150 + m_dice.below(20)));
            m_app->tap("CmdSave");
        }
    }

    /// A download on a line that is slow but loses nothing, watched to its end, while the company may open
    /// an account under a code that the device gave.
    void downloadToItsEnd()
    {
        m_app->tap("OpenSyncTab");
        const QScopedValueRollback quiet(m_isLineQuiet, true);
        m_app->tap("CmdSync");
        for (int wait = 0; wait < 5000 && m_app->shows("bsy"); ++wait) {
            QTest::qWait(2);
            answerWhenDue();
            if (m_dice.oneIn(400))
                companyTakesACode();
        }
    }

    /// A download is left while the company's answer about one of its customers, or about one whom the device
    /// made, is on its way: another run is watched, or the salesman takes a document for the device's
    /// customer, before the answer comes.
    void leaveADownloadForACustomer()
    {
        const bool isCompanys = m_dice.oneIn(2);
        const std::optional<qint64> code =
            isCompanys ? std::optional(m_server.company.customers.firstKey()) : companyTakesACode();
        if (!code)
            return;
        m_heldBack = *code;
        m_app->tap("OpenSyncTab");
        {
            const QScopedValueRollback quiet(m_isLineQuiet, true);
            m_app->tap("CmdSync");
            const auto isAsked = [&] {
                return std::ranges::any_of(m_server.calls("GetAllCustomers"), [&](const auto &asked) {
                    return toNumber(asked.arguments.value(0)) == *code;
                });
            };
            for (int wait = 0; wait < 3000 && m_app->shows("bsy") && !isAsked(); ++wait) {
                QTest::qWait(2);
                answerWhenDue();
            }
        }
        m_heldBack.reset();
        m_app->tap("CmdHome");
        if (isCompanys || m_dice.oneIn(2))
            return downloadToItsEnd();
        m_app->tap("OpenCustomerView");
        m_app->tap(
            QStringLiteral("Lst/%1").arg(m_app->column("Lst", "code").indexOf(QString::number(*code))));
        if (m_dice.oneIn(2)) {
            chooseFromMenu(*m_app, "طلبية جدول");
            m_app->tap("allitems");
            m_app->tap("Lstm/0");
            m_app->keyIn("TxtQty", "4");
        } else {
            chooseFromMenu(*m_app, "دفعات");
            m_app->keyIn("TxtAmount", "5");
            m_app->tap("CmdAdd");
        }
    }

    /// The company opens an account of its own under the code of a customer whom the device made.
    std::optional<qint64> companyTakesACode()
    {
        if (m_maintained)
            return {};
        const QStringList made =
            query("SELECT Code FROM Customers WHERE Sts = 1 OR Sync = 1").split('\n', Qt::SkipEmptyParts);
        if (made.isEmpty())
            return {};
        const qint64 code = m_dice.pick(made).toLongLong();
        Record account = m_server.company.customers.first();
        account.insert({{"Code", code}, {"Name", "حساب الشركة " + QString::number(code)}});
        m_server.company.customers.insert(code, account);
        trace("the company takes " + QString::number(code));
        return code;
    }

    /// Each answer held back comes after a number of steps of its own, as on a slow line.
    void answerWhenDue()
    {
        while (m_due.size() < m_server.stalled())
            m_due.append(std::exchange(m_isDueLate, false) ? 20 + m_dice.below(200) : 1 + m_dice.below(24));
        m_due.resize(m_server.stalled());
        for (qsizetype at = m_due.size() - 1; at >= 0; --at) {
            if (--m_due[at] <= 0) {
                m_due.removeAt(at);
                m_server.release(at);
            }
        }
    }

    void listenToDownloads()
    {
        for (Download *download : qApp->findChildren<Download *>(Qt::FindDirectChildrenOnly)) {
            if (m_heard.contains(download))
                continue;
            m_heard.insert(download);
            QObject::connect(download, &QObject::destroyed, &m_server,
                             [this, download] { m_heard.remove(download); });
            QObject::connect(download, &Download::succeeded, &m_server, [this] {
                m_finished = m_listed;
                m_finishedGarbled = m_runGarbled;
            });
        }
    }

    /// Sends what one tab of the upload hub holds, which the finger alone seldom does.
    void sendFromHub()
    {
        openSendHub(*m_app);
        m_app->tap(m_dice.pick(std::array{"OpenSendAllOrdersView", "OpenSendAllRetuenSalesView",
                                          "OpenSendAllPaymentsView", "OpenSendAllCount",
                                          "OpenSendNewCustomers", "OpenSendAttView"}));
        // The warehouses may be held back, or not come at all.
        for (int wait = 0; wait < 10 && m_app->shows("WHL") && m_app->count("WHL") == 0; ++wait) {
            m_server.release();
            QTest::qWait(20);
        }
        if (m_app->shows("WHL") && m_app->count("WHL") > 0)
            m_app->tap("WHL/0");
        m_app->tap(m_app->shows("CmdAdd") ? "CmdAdd" : "Cmd");
    }

    QList<QQuickItem *> controls() const
    {
        QQuickItem *popup = topPopup(m_app->window());
        QList<QQuickItem *> items = visibleItems(popup ? popup : m_app->window().contentItem());
        items.removeIf([](const QQuickItem *item) {
            return !(item->inherits("QQuickAbstractButton") || takesText(item)) || !item->isEnabled() ||
                   drawnRect(item).isEmpty();
        });
        return items;
    }

    /// Also in a pane, as the day browser shows a reopened document.
    bool shows(const char *screen)
    {
        const auto views = m_app->application.navigator().findChildren<View *>();
        return std::ranges::any_of(
            views, [&](const View *view) { return view->isActive() && view->inherits(screen); });
    }

    void judge(const QHash<QString, QString> &before, const QString &screen)
    {
        const QHash<QString, QString> after = storedDocuments();
        const bool isAllowed = m_answered || mayChangeDocuments(screen, m_control) ||
                               mayChangeDocuments(m_app->screen(), m_control);
        for (auto document = before.begin(); document != before.end(); ++document) {
            const bool wasUnsent = document->split(fieldEnd).value(1) == "0";
            const bool isUnsent = after.value(document.key()).split(fieldEnd).value(1) == "0";
            // The server would get it twice.
            if (!wasUnsent && isUnsent && m_control != "CmdMarkUnsent" && !mayChangeDocuments(screen, {}))
                QFAIL(qPrintable(QStringLiteral("%1 went back to the send list by a tap on %2 on %3")
                                     .arg(document.key(), m_control, screen)));
            if (!wasUnsent || after.value(document.key()) == *document ||
                tookAnotherCode(document.key(), before, after))
                continue;
            if (isAllowed && after.contains(document.key()))
                checkStored(document.key());
            if (!isAllowed) {
                QFAIL(qPrintable(
                    QStringLiteral("%1 changed on %2 by a tap on %3: %4 became %5")
                        .arg(document.key(), screen, m_control, *document, after.value(document.key()))));
            }
            if (after.contains(document.key()) && m_shown && m_control == "CmdSave")
                ++changed;
        }
        for (auto document = after.begin(); document != after.end(); ++document) {
            if (before.contains(document.key()))
                continue;
            if (document.key().startsWith("K ")) {
                if (document->split(fieldEnd).value(2).trimmed().isEmpty())
                    QFAIL(
                        qPrintable(QStringLiteral("A customer without a name was added: %1").arg(*document)));
                continue;
            }
            ++stored;
            checkStored(document.key());
            const QStringList key = document.key().split(' ');
            const bool isForNobody =
                database()
                    .value("SELECT count(*) FROM Header H WHERE Type = ? AND Code = ? AND NOT EXISTS "
                           "(SELECT 1 FROM Customers WHERE Code = CAST(H.Customer AS REAL))",
                           {key.first(), key.last()})
                    .toBool();
            if (isForNobody)
                QFAIL(qPrintable(
                    QStringLiteral("%1 was stored for nobody: %2").arg(document.key(), *document)));
        }
    }

    /// What left the send list, or the device, when the server answered was accepted by the server; and the
    /// server was sent nothing twice that it had accepted and the device had not put back by hand.
    void judgeByLedger(const QHash<QString, QString> &before, const QHash<QString, int> &photographsBefore,
                       const QString &screen)
    {
        if (!m_twice.isEmpty())
            QFAIL(qPrintable(m_twice));
        const QHash<QString, QString> after = storedDocuments();
        const QHash<QString, int> photographsAfter = storedPhotographs();
        const bool isByHand =
            mayChangeDocuments(screen, m_control) || mayChangeDocuments(m_app->screen(), m_control);
        const bool isByAnswer = m_answered && !isByHand;

        QStringList takenOff;
        for (auto document = before.begin(); document != before.end(); ++document) {
            const auto status = [](const QString &fields) { return fields.split(fieldEnd).value(1); };
            if (status(*document) == "0" && status(after.value(document.key())) != "0")
                takenOff.append(document.key());
        }
        for (auto photograph = photographsBefore.begin(); photograph != photographsBefore.end();
             ++photograph) {
            for (int n = photographsAfter.value(photograph.key()); n < *photograph; ++n)
                takenOff.append(photograph.key());
        }
        for (const QString &key : takenOff) {
            if (tookAnotherCode(key, before, after))
                continue;
            QStringList &taken = m_accepted[key];
            if (isByAnswer && taken.isEmpty() && !m_garbled.contains(key))
                QFAIL(qPrintable(
                    QStringLiteral("%1 was taken off the device, though the server did not accept it")
                        .arg(key)));
            if (key.startsWith("I ") && !taken.isEmpty())
                taken.removeFirst();
            else
                taken.clear();
            m_garbled.remove(key);
        }
    }

    /// A customer who took another code took with him whatever is his: stored documents, receipts and
    /// photographs, and the document and receipt being taken.
    void judgeOwners(const Owners &before, const QString &screen)
    {
        // Where rows were renumbered, rowids do not tell a customer.
        static const QStringList renumbering{"Password", "SqlOperations", "SyncFromFile", "DbAdmin"};
        if (m_maintained || m_rowsRenumbered || renumbering.contains(screen) ||
            renumbering.contains(m_app->screen()))
            return;
        const Owners after = Owners::now();
        // The company's own take another code only in the customer edit; elsewhere such a row under another
        // code is one that a download wrote anew.
        static const QStringList editing{"CustomerDashBoardView", "Customers"};
        const bool isEditing = editing.contains(screen) || editing.contains(m_app->screen());
        for (auto customer = before.customers.cbegin(); customer != before.customers.cend(); ++customer) {
            const auto now = after.customers.constFind(customer.key());
            if (now == after.customers.cend() || now->name != customer->name || now->code == customer->code ||
                (customer->isCompanys && !isEditing))
                continue;
            const double old = customer->code;
            // Under a code that two hold, what is whose cannot be told.
            if (std::ranges::count_if(before.customers,
                                      [&](const auto &other) { return other.code == old; }) > 1)
                continue;
            ++moved;
            for (auto item = before.items.cbegin(); item != before.items.cend(); ++item) {
                const auto stays = after.items.constFind(item.key());
                if (*item == old && stays != after.items.cend() && *stays != now->code)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 stayed with %2 when its customer «%3» took %4")
                            .arg(item.key(), numberText(old), customer->name, numberText(now->code))));
            }
        }
    }

    /// Codes that the salesman took away by hand during a run: a finished run need not bring them back.
    void noteCustomersGone(const QSet<double> &before, const QString &screen)
    {
        static const QStringList editing{"CustomerDashBoardView", "Customers"};
        if (!editing.contains(screen) && !editing.contains(m_app->screen()))
            return;
        m_customersGone += before - customerCodes();
    }

    /// A download that has finished leaves every customer that the company lists on the device once, with
    /// his statement and aging, where it asked for them.
    void judgeDownload()
    {
        const std::optional<Listed> listed = std::exchange(m_finished, std::nullopt);
        if (!listed || m_maintained || m_finishedGarbled)
            return;
        ++downloaded;
        const auto count = [&](const char *sql, qint64 code) {
            return database().value(sql, {code}).toInt();
        };
        for (const qint64 code : listed->customers) {
            if (!m_customersGone.contains(code) &&
                count("SELECT count(*) FROM Customers WHERE Code = ? AND Sts = 0", code) != 1)
                QFAIL(qPrintable(
                    QStringLiteral("A finished download left customer %1 off the device").arg(code)));
        }
        for (const qint64 code : listed->statements) {
            const qsizetype movements = Account::of(m_server.company.customers.value(code)).movements.size();
            if (!m_customersGone.contains(code) &&
                (count("SELECT count(*) FROM Aging WHERE CustomerCode = ?", code) != 1 ||
                 count("SELECT count(*) FROM CTransactions WHERE Account = ?", code) != movements))
                QFAIL(qPrintable(
                    QStringLiteral("A finished download left customer %1 without his statement").arg(code)));
        }
    }

    /// A document that the checkout has just stored holds what it showed.
    void checkStored(const QString &document)
    {
        if (!m_shown || m_control != "CmdSave")
            return;
        const QStringList key = document.split(' ');
        if (key.first() != m_shown->Hdr.Type || key.first() == DocumentType::Receipt)
            return;
        const double stored =
            database()
                .value("SELECT total((ifnull(QTY, 0) + ifnull(Price2 * Equivalance, 0)) * Price) "
                       "FROM StockTransactions WHERE Type = ? AND Code = ?",
                       {key.first(), key.last()})
                .toDouble();
        // Past some billions a double no longer holds every cent.
        if (std::abs(stored - orderTotal(*m_shown)) > std::max(0.005, std::abs(stored) * 1e-12))
            QFAIL(qPrintable(QStringLiteral("%1 was stored worth %2, while the checkout showed %3")
                                 .arg(document)
                                 .arg(stored)
                                 .arg(orderTotal(*m_shown))));
    }

    void step()
    {
        m_control.clear();
        // On Linux most hands hold a mouse.
        m_app->usePointer(m_dice.oneIn(2) ? Driver::Pointer::Mouse : Driver::Pointer::Finger);
        // The maintenance screen can drop or empty any table; from then on a read may fail.
        if (m_app->screen() == "SqlOperations" && !m_maintained)
            m_maintained.emplace();
        if (m_dice.oneIn(16)) {
            trace("back");
            m_app->back();
        }
        const QList<QQuickItem *> targets = controls();
        if (targets.isEmpty() || m_dice.oneIn(8)) {
            trace("anywhere");
            const QPoint point{m_dice.below(m_app->window().width()), m_dice.below(m_app->window().height())};
            // It may land on a control all the same.
            for (const QQuickItem *item : targets) {
                if (drawnRect(item).contains(point))
                    m_control = item->objectName();
            }
            return m_app->tapAt(point);
        }

        QList<QQuickItem *> decisive = targets;
        decisive.removeIf([](const QQuickItem *item) { return !isDecisive(item); });
        const QQuickItem *target =
            !decisive.isEmpty() && m_dice.oneIn(4) ? m_dice.pick(decisive) : m_dice.pick(targets);
        m_control = target->objectName();
        trace(target->objectName());
        const bool isBox = takesText(target);
        const QPoint point = drawnRect(target).center().toPoint();
        m_app->tapAt(point);
        if (!isBox && m_dice.oneIn(8)) {
            trace("again");
            m_app->tapAt(point);
        }
        if (isBox) {
            QTest::sendKeyEvent(QTest::Click, &m_app->window(), Qt::Key_unknown,
                                QString::fromUtf8(awkwardValue(m_dice)).left(30), Qt::NoModifier);
            m_app->settle();
        }
    }

    void trace(const QString &action) const
    {
        if (environmentNumber("VENDARO_TRACE", 0))
            fprintf(stderr, "%s: %s\n", qPrintable(m_app->screen()), qPrintable(action));
    }

public:
    qsizetype stored = 0;
    /// Reopened documents that the checkout stored again.
    qsizetype changed = 0;
    /// What the server accepted: documents, customers and photographs.
    qsizetype sent = 0;
    /// What the server was sent, and accepted or refused.
    qsizetype accepted = 0;
    qsizetype refused = 0;
    /// Customers seen to take another code, and finished downloads whose rows were judged.
    qsizetype moved = 0;
    qsizetype downloaded = 0;

private:
    Dice &m_dice;
    QSet<QString> &m_seen;
    QString m_control;
    bool m_answered = false;
    std::optional<OrderClass> m_shown;
    std::optional<UnreadableFile> m_maintained;
    /// What the server accepted and said so, by key, as it was sent, until the device takes it off.
    QHash<QString, QStringList> m_accepted;
    /// What the server was sent while its answer came back damaged, which may name any of it, until it is
    /// sent again or taken off.
    QSet<QString> m_garbled;
    QString m_twice;
    /// Steps until each answer held back is given, oldest first.
    QList<int> m_due;
    bool m_rowsRenumbered = false;
    bool m_isLineQuiet = false;
    /// The customer whose reply the next download is to wait for.
    std::optional<qint64> m_heldBack;
    bool m_isDueLate = false;
    /// The customers and statements that the company listed to the run under way, and whether an answer of it
    /// came damaged.
    struct Listed {
        QList<qint64> customers;
        QList<qint64> statements;
    };
    Listed m_listed;
    bool m_runGarbled = false;
    std::optional<Listed> m_finished;
    bool m_finishedGarbled = false;
    QSet<double> m_customersGone;
    QSet<const Download *> m_heard;
    StillCamera m_camera{dataDir()};
    StandInServer m_server{smallCompany(30, 4)};
    Answers m_answers{m_server.company};
    std::optional<AppOnFolder> m_app;
};

} // namespace

class RandomTapsTest : public QObject {
    Q_OBJECT
private slots:
    void nothingCrashes()
    {
        Dice dice;
        QSet<QString> seen;
        const int taps = environmentNumber("VENDARO_TAPS", 500);
        qsizetype stored = 0, changes = 0, accepted = 0, taken = 0, refused = 0, moved = 0, downloaded = 0;
        for (int done = 0; done < taps && !QTest::currentTestFailed(); done += tapsPerWalk) {
            Walk walk(dice, seen);
            try {
                walk.run(std::min(tapsPerWalk, taps - done));
            } catch (const std::exception &error) {
                QFAIL(error.what());
            }
            stored += walk.stored;
            changes += walk.changed;
            accepted += walk.sent;
            taken += walk.accepted;
            refused += walk.refused;
            moved += walk.moved;
            downloaded += walk.downloaded;
            qInfo("%d taps, on %lld of %lld screens; %lld documents stored, %lld reopened and stored again; "
                  "the server took %lld of what it was sent and refused %lld, and the device heard of %lld; "
                  "%lld customers took another code, %lld downloads finished",
                  std::min(done + tapsPerWalk, taps), seen.size(), ScreenRegistry::all().size(), stored,
                  changes, taken, refused, accepted, moved, downloaded);
        }

        QStringList unseen;
        for (const ScreenId screen : ScreenRegistry::all()) {
            if (!seen.contains(screen.name))
                unseen.append(screen.name);
        }
        qInfo("Not reached: %s", qPrintable(unseen.join(' ')));
    }
};

VENDARO_TEST_MAIN(RandomTapsTest)
#include "RandomTapsTest.moc"
