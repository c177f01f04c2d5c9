// A finger that taps anything, while the server answers late, wrongly or not at all. Nothing may crash or
// warn, no read may fail, and after each step every stored document is as the rules allow. VENDARO_TAPS
// sizes the round; VENDARO_TRACE=1 prints each step.
#include "Device.h"
#include "ItemTree.h"
#include "Mutation.h"
#include "Order.h"
#include "ScreenRegistry.h"
#include "StandInServer.h"
#include "Uploader.h"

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
            if (tap % tapsPerOuting == 0)
                setOut();
            m_answered = false;
            const QHash<QString, QString> before = storedDocuments();
            const QString screen = m_app->screen();
            // What the checkout shows is what its save must store.
            m_shown = shows("ChecoutView") ? std::optional(Order::Ord) : std::nullopt;
            step();
            judge(before, screen);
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
        m_server.answerWith(operation, [this, operation](const QStringList &arguments) {
            const QString answer = m_answers.answer(operation, arguments);
            return m_dice.oneIn(8) ? QString::fromUtf8(mutated(answer.toUtf8(), m_dice)) : answer;
        });
        if (m_dice.oneIn(2))
            m_server.spoil(operation, StandInServer::Stall);
        else if (m_dice.oneIn(10))
            m_server.spoil(operation,
                           m_dice.pick(std::array{StandInServer::Fault, StandInServer::HangUp,
                                                  StandInServer::CutOff, StandInServer::ErrorPage}));
    }

    void setOut()
    {
        m_app->application.navigator().popToFirst();
        try {
            if (m_dice.oneIn(2))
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
        if (std::abs(stored - orderTotal(*m_shown)) > 0.005)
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

private:
    Dice &m_dice;
    QSet<QString> &m_seen;
    QString m_control;
    bool m_answered = false;
    std::optional<OrderClass> m_shown;
    std::optional<UnreadableFile> m_maintained;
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
        qsizetype stored = 0, changes = 0, accepted = 0;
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
            qInfo("%d taps, on %lld of %lld screens; %lld documents stored, %lld reopened and stored again, "
                  "%lld accepted by the server",
                  std::min(done + tapsPerWalk, taps), seen.size(), ScreenRegistry::all().size(), stored,
                  changes, accepted);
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
