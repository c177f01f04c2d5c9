// A real database file in a temporary folder, and a clock that stands still.
#pragma once

#include "Database.h"
#include "StandInDevices.h"

#include <QTemporaryDir>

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
