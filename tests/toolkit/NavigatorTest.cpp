// The order in which screens and panes come and go.
#include "Callout.h"
#include "Database.h"
#include "ScreenRegistry.h"
#include "TabbedNavigator.h"

#include <QPointer>
#include <QTest>

namespace {
// The log that the tests compare: views append + and their name when activated, and - when
// deactivated. It is shared by the whole program, so init() empties it before each test.
QStringList events;
} // namespace

class Plain : public View {
    Q_OBJECT
protected:
    void activate() override { events.append("+" + name()); }
    void deactivate() override { events.append("-" + name()); }

private:
    // metaObject() is virtual, so a derived class with Q_OBJECT logs its own name. Nam tells two
    // views of one class apart, as in Plain and Plain2.
    QString name() const { return metaObject()->className() + data().Nam; }
};

class Failing : public Plain {
    Q_OBJECT
    void activate() override { throw DatabaseError("no such table"); }
};

class Host : public Plain {
    Q_OBJECT
public:
    // Three kinds of tab: one that opens, one without a screen, and one whose screen throws on
    // activation.
    TabbedNavigator tabs{this, {ScreenId::of<Plain>(), {}, ScreenId::of<Failing>()}};
    Callout callout{this};
};

class NavigatorTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so the same screens are registered repeatedly.
    void init()
    {
        ScreenRegistry::add<Plain>("Test");
        ScreenRegistry::add<Failing>("Test");
        ScreenRegistry::add<Host>("Test");
        events.clear();
    }

    void panesFollowTheirHost()
    {
        Navigator navigator;
        navigator.push(ScreenId::of<Host>());
        auto *host = static_cast<Host *>(navigator.current());
        QCOMPARE(host->tabs.current()->hostAs<Host>(), host);

        host->callout.open();
        navigator.push(ScreenId::of<Plain>(), {.Nam = "2"});
        QVERIFY(!host->callout.isOpen());
        // Becomes null when the view is deleted. QTRY_VERIFY below runs the event loop, so the
        // deletion may come after popToFirst() has returned.
        const QPointer<View> popped = navigator.current();
        navigator.popToFirst();
        // A host is activated before its pane and deactivated after it, so a pane never runs
        // without an active host.
        QCOMPARE(events.join(' '), "+Host +Plain -Plain -Host +Plain2 -Plain2 +Host +Plain");
        QTRY_VERIFY(!popped);
    }

    void aTabKeepsItsStack()
    {
        Navigator navigator;
        navigator.push(ScreenId::of<Host>());
        TabbedNavigator &tabs = static_cast<Host *>(navigator.current())->tabs;
        tabs.push(ScreenId::of<Plain>(), {.Nam = "2"});
        events.clear();

        tabs.setSelectedIndex(1);
        QVERIFY(!tabs.current());
        // The error from activate() must not leave this call. Failing throws before it logs, so it
        // appears in the log only when it is left.
        tabs.setSelectedIndex(2);
        // Returning shows Plain2, the top of the first tab's stack, without activating the Plain
        // below it.
        tabs.setSelectedIndex(0);
        QCOMPARE(events.join(' '), "-Plain2 -Failing +Plain2");
    }

    void backGoesFromTheInsideOut()
    {
        Navigator navigator;
        navigator.push(ScreenId::of<Plain>());
        navigator.push(ScreenId::of<Host>());
        auto *host = static_cast<Host *>(navigator.current());
        host->tabs.push(ScreenId::of<Plain>());
        host->callout.open();

        // One back undoes one layer: first the callout, then the pane's stack, then the host. The
        // last screen stays, and back() returns false so that the caller knows nothing was left to
        // close.
        QVERIFY(navigator.back() && !host->callout.isOpen() && host->tabs.depth() == 2);
        QVERIFY(navigator.back() && host->tabs.depth() == 1 && navigator.depth() == 2);
        QVERIFY(navigator.back() && navigator.depth() == 1);
        QVERIFY(!navigator.back());
    }
};

// These views need no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(NavigatorTest)
#include "NavigatorTest.moc"
