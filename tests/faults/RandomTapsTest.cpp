// A finger that taps anything, while the server answers late, wrongly or not at all. Nothing may crash or
// warn. VENDARO_TAPS sizes the round; VENDARO_TRACE=1 prints each step.
#include "Device.h"
#include "ItemTree.h"
#include "Mutation.h"
#include "ScreenRegistry.h"
#include "StandInServer.h"

#include <QQuickWindow>

namespace {

/// Random taps wear the data down, so each walk gets a new device.
constexpr int tapsPerWalk = 500;
/// Left alone, the finger stays among the few screens that are easy to reach.
constexpr int tapsPerOuting = 50;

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

        m_app.emplace(dataDir());
        m_app->resize(Driver::smallScreen);
        m_app->tap("CmdLog");
    }

    void run(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            if (tap % tapsPerOuting == 0)
                setOut();
            step();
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
                m_dice.pick(std::array{visitFirstCustomer, visitFirstCustomer, fillOrder, fillReceipt})(
                    *m_app);
        } catch (const std::runtime_error &) {
            // Earlier taps have removed what the road needs; the walk goes on from where it ended.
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

    void step()
    {
        if (m_dice.oneIn(16)) {
            trace("back");
            m_app->back();
        }
        const QList<QQuickItem *> targets = controls();
        if (targets.isEmpty() || m_dice.oneIn(8)) {
            trace("anywhere");
            return m_app->tapAt(
                {m_dice.below(m_app->window().width()), m_dice.below(m_app->window().height())});
        }

        const QQuickItem *target = m_dice.pick(targets);
        trace(target->objectName());
        const bool isBox = takesText(target);
        m_app->tapAt(drawnRect(target).center().toPoint());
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

    Dice &m_dice;
    QSet<QString> &m_seen;
    StillCamera m_camera{dataDir()};
    StandInServer m_server{smallCompany(30, 4)};
    Answers m_answers{m_server.company};
    std::optional<AppOnFolder> m_app;
};

} // namespace

/// Qt's software renderer leaves some textures of its own unfreed. The application makes none.
/// And a round can end while a request is in flight, which nothing ever cancels.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QSGTexture::QSGTexture\nleak:libQt6Network.so";
}

class RandomTapsTest : public QObject {
    Q_OBJECT
private slots:
    void nothingCrashes()
    {
        Dice dice;
        QSet<QString> seen;
        const int taps = environmentNumber("VENDARO_TAPS", 500);
        for (int done = 0; done < taps; done += tapsPerWalk) {
            Walk(dice, seen).run(std::min(tapsPerWalk, taps - done));
            qInfo("%d taps, on %lld of %lld screens", std::min(done + tapsPerWalk, taps), seen.size(),
                  ScreenRegistry::all().size());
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
