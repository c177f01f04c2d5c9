// A real database file in a temporary folder, and a clock that stands still.
#pragma once

#include "Clock.h"
#include "Database.h"
#include "FileDialogs.h"
#include "Geolocation.h"

#include <QTemporaryDir>

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }

    /// A Tuesday.
    QDateTime time{QDate(2026, 3, 10), QTime(9, 30, 15)};

private:
    Replacement m_replacement{*this};
};

/// A receiver that has no fix until the test gives it one.
class ManualGeolocation : public Geolocation {
public:
    void start(std::chrono::milliseconds, Listener listener) override { m_listener = std::move(listener); }
    void stop() override { m_listener = {}; }

    bool isRunning() const { return bool(m_listener); }
    void report(Position position) const { m_listener(position); }

private:
    Listener m_listener;
    Replacement m_replacement{*this};
};

/// Dialogs that answer at once with the paths given here; an empty path cancels.
class PresetDialogs : public FileDialogs {
public:
    QString rootFolder() const override { return root; }
    void askWhereToSave(const QString &name, PathHandler chosen) override
    {
        proposedName = name;
        if (!savePath.isEmpty())
            chosen(savePath);
    }
    void askForPicture(PathHandler chosen) override
    {
        if (!picturePath.isEmpty())
            chosen(picturePath);
    }

    QString root = "/";
    QString savePath;
    QString picturePath;
    QString proposedName;

private:
    Replacement m_replacement{*this};
};

class TestData {
public:
    enum Content { Tables, Nothing };

    /// With Tables, the file is built as a start builds it and opened as the shared connection.
    explicit TestData(Content content = Tables);
    ~TestData();

    QString dataDir() const { return m_dir.path(); }
    QString databasePath() const;

    /// Runs statements that are separated by ";" and a line break.
    static void sql(const QString &statements);
    /// The rows of a query as "a|b|null" lines, for comparing with QCOMPARE.
    static QString query(const QString &sql);
    /// Makes every such statement ("INSERT", "UPDATE" or "DELETE") on the table fail until mend().
    static void breakTable(const QString &statement, const QString &table);
    static void mend();

    FixedClock clock;
    ManualGeolocation geolocation;
    PresetDialogs dialogs;

private:
    QTemporaryDir m_dir;
};
