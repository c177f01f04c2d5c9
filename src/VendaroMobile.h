// The application: its database, its window and its navigator.
#pragma once

#include "Messages.h"
#include "Navigator.h"
#include "TapGuard.h"

#include <chrono>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

class VendaroMobile : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString dataDir;
        std::chrono::milliseconds splashTime{3000};
    };

    explicit VendaroMobile(const Options &options);
    ~VendaroMobile() override;

    static QString databasePath(const QString &dataDir);

    /// Null when the window could not be made.
    QQuickWindow *window() const { return m_window; }
    // Valid until the destructor releases the navigator.
    Navigator &navigator() { return *m_navigator; }
    const Messages &messages() const { return m_messages; }

protected:
    // Commits text still being composed before a press or key is handled, then turns Back and
    // Escape into closing the file pop-up or going back.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A DatabaseError is swallowed, which leaves the shared connection empty.
    void openDatabase(const QString &dataDir);
    void openWindow(std::chrono::milliseconds splashTime);

    Messages m_messages;
    // Installed on the window after this object's own filter, so Qt lets it see events first.
    TapGuard m_tapGuard;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the engine, as its first root object.
    QQuickWindow *m_window = nullptr;
};
