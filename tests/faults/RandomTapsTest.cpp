// A finger that taps anything, while the server answers late, wrongly or not at all, and refuses some of what
// it is sent. Nothing may crash or warn, no read may fail, and after each step every stored document is as
// the rules allow, and only what the server accepted has left the send list. VENDARO_TAPS sizes the round;
// VENDARO_TRACE=1 prints each step.
#include "Device.h"
#include "ItemTree.h"
#include "Mutation.h"
#include "Order.h"
#include "ScreenRegistry.h"
#include "StandInServer.h"
#include "Uploader.h"
#include "XmlElement.h"
#include "XmlText.h"

#include <QQuickWindow>

namespace {

/// Random taps wear the data down, so each walk gets a new device.
constexpr int tapsPerWalk = 500;
/// Left alone, the finger stays among the few screens that are easy to reach.
constexpr int tapsPerOuting = 50;

// Typed texts may hold any printable character.
const QChar fieldEnd(0x1f);
const QChar rowEnd(0x1e);

/// Every stored goods document and receipt, by type and code, and every customer who waits to be uploaded,
/// by "K" and code, as their rows stand. The second field is 0 for what has not left the device.
QHash<QString, QString> storedDocuments()
{
    QHash<QString, QString> documents;
    for (const char *table : {"Header", "StockTransactions", "TblTransactions", "Customers"}) {
        // The maintenance screen may have dropped them.
        if (!database().value("SELECT 1 FROM sqlite_master WHERE name = ?", {table}).toBool())
            return documents;
    }
    database().forEach(R"(
        SELECT H.Type || ' ' || H.Code AS Document, H.Status, H.Customer, H.Dat, H.Tim, H.OutTime, H.Remarks,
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

/// Every photograph, by "I", customer and file, with the number of its rows.
QHash<QString, int> storedPhotographs()
{
    QHash<QString, int> photographs;
    if (!database().value("SELECT 1 FROM sqlite_master WHERE name = 'CustomerImages'").toBool())
        return photographs;
    database().forEach("SELECT CustomerCode, Img FROM CustomerImages", {}, [&](const Row &row) {
        ++photographs["I " + valueText(row.value("CustomerCode")) + ' ' + valueText(row.value("Img"))];
    });
    return photographs;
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
        return "I " + element.child("Customer").text + ' ' + element.child("Img").text;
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
        QObject::connect(&m_server, &StandInServer::called, [this](auto &call) { plan(call.operation); });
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
            const QHash<QString, QString> before = storedDocuments();
            const QHash<QString, int> photographsBefore = storedPhotographs();
            // An answer may arrive on the way.
            if (tap % tapsPerOuting == 0)
                setOut();
            const QString screen = m_app->screen();
            // What the checkout shows is what its save must store.
            m_shown = shows("ChecoutView") ? std::optional(Order::Ord) : std::nullopt;
            step();
            judge(before, screen);
            judgeByLedger(before, photographsBefore, screen);
            if (QTest::currentTestFailed())
                return;
            for (const View *view : m_app->application.navigator().findChildren<View *>()) {
                if (view->isActive())
                    m_seen.insert(view->metaObject()->className());
            }
            if (m_dice.oneIn(8))
                m_server.release();
            if (geolocation.isRunning() && m_dice.oneIn(8))
                geolocation.report({31.95, 35.91});
        }

        // What is still held back arrives on the home screen.
        m_app->application.navigator().popToFirst();
        m_server.release();
        QTest::qWait(100);
        QCOMPARE(query("PRAGMA integrity_check"), "ok");
    }

private:
    void plan(const QString &operation)
    {
        const bool isGarbled = m_dice.oneIn(8);
        std::optional<StandInServer::Mishap> mishap;
        if (m_dice.oneIn(2))
            mishap = StandInServer::Stall;
        else if (m_dice.oneIn(10))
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
                // The device was told of the first, and should have taken it off the send list.
                if (taken.contains(contentOf(element)) && !key.startsWith("I ") && !m_maintained &&
                    m_twice.isEmpty())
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
        m_app->application.navigator().popToFirst();
        try {
            if (m_dice.oneIn(4))
                sendFromHub();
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
            if (!wasUnsent || after.value(document.key()) == *document)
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
            // A customer who took the next free code has not left.
            const bool isRenumbered =
                key.startsWith("K ") && std::ranges::any_of(after.asKeyValueRange(), [&](const auto &entry) {
                    return entry.first.startsWith("K ") && !before.contains(entry.first) &&
                           entry.second == before.value(key);
                });
            if (isRenumbered)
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
        qsizetype stored = 0, changes = 0, accepted = 0, taken = 0, refused = 0;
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
            qInfo("%d taps, on %lld of %lld screens; %lld documents stored, %lld reopened and stored again; "
                  "the server took %lld of what it was sent and refused %lld, and the device heard of %lld",
                  std::min(done + tapsPerWalk, taps), seen.size(), ScreenRegistry::all().size(), stored,
                  changes, taken, refused, accepted);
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
