#include "VendaroMobile.h"

#include "Connection.h"
#include "Database.h"
#include "FileChooser.h"
#include "Fonts.h"
#include "Http.h"
#include "ItemFilters.h"
#include "LocalizedStrings.h"
#include "NavigatorPane.h"
#include "Order.h"
#include "Payment.h"
#include "PictureProvider.h"
#include "Preedit.h"
#include "Screen.h"
#include "Screens.h"
#include "Visit.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

VendaroMobile::VendaroMobile(const Options &options) : m_navigator(std::make_unique<Navigator>())
{
    registerScreens();
    LocalizedStrings::useArabic();
    openDatabase(options.dataDir);
    m_navigator->push(Screen::VendaroHomeView);
    openWindow(options.splashTime);
}

VendaroMobile::~VendaroMobile()
{
    // Uploads in flight hear that they failed while the database is still open, and no chosen file reaches
    // a screen that is gone. Layouts go before the screens they show, and screens before the database they
    // read.
    Http::drain();
    FileChooser::shared().cancel();
    // The engine warns of layouts still being made ahead. A pane may stand in a layout that another one
    // drops.
    if (m_window) {
        const QList<NavigatorPane *> panes = m_window->findChildren<NavigatorPane *>();
        for (const QPointer<NavigatorPane> &pane :
             QList<QPointer<NavigatorPane>>(panes.begin(), panes.end())) {
            if (pane)
                pane->stopMakingAhead();
        }
    }
    m_engine.reset();
    m_navigator.reset();
    Connection::reset();
    Order::Ord = {};
    Payment::Pay.emplace();
    forgetOpenVisits();
}

QString VendaroMobile::databasePath(const QString &dataDir)
{
    return QDir(dataDir).absoluteFilePath("Vendaro.db");
}

void VendaroMobile::openDatabase(const QString &dataDir)
{
    QDir().mkpath(dataDir);
    Connection::Connection = databasePath(dataDir);
    try {
        Connection::sqlConnection = std::make_shared<Database>(Connection::Connection);
        cacheItemFiltersLater();
        Connection::Litems = letterIndex();
    } catch (const DatabaseError &) {
        // A new file has no tables yet, and the start screen reports a bad one.
    }
}

void VendaroMobile::openWindow(std::chrono::milliseconds splashTime)
{
    installFonts();
    if (QQuickStyle::name() != u"Basic")
        QQuickStyle::setStyle("Basic");

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_engine->addImageProvider(PictureProvider::name, new PictureProvider(Connection::Connection));
    m_engine->setInitialProperties({
        {"navigator", QVariant::fromValue(m_navigator.get())},
        {"messages", QVariant::fromValue(&m_messages)},
        {"files", QVariant::fromValue(&FileChooser::shared())},
        {"splashTime", static_cast<int>(splashTime.count())},
    });
    m_engine->load(QUrl("qrc:/qt/qml/Vendaro/Views/MainWindow.qml"));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    if (m_window) {
        m_window->installEventFilter(this);
        m_window->installEventFilter(&m_tapGuard);
    }
}

bool VendaroMobile::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::KeyPress)
        commitPreedit(*m_window);
    if (type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);

    const auto *press = static_cast<QKeyEvent *>(event);
    if (press->key() != Qt::Key_Back && press->key() != Qt::Key_Escape)
        return false;
    if (press->isAutoRepeat())
        return true;
    // The file pop-up stands over every screen, so it answers first.
    if (FileChooser &files = FileChooser::shared(); files.isOpen()) {
        files.dismiss();
        return true;
    }
    return m_navigator->back();
}
