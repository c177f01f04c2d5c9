#include "TempIndex.h"

#include "Database.h"

TempIndex::TempIndex(Database &db, const char *table, const char *column)
    : m_db(db), m_table(table), m_column(column)
{
}

TempIndex::~TempIndex()
{
    if (m_name.isEmpty())
        return;
    try {
        m_db.execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1_insert").arg(m_name));
        m_db.execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1_update").arg(m_name));
        m_db.execute("DROP TABLE IF EXISTS temp." + m_name);
    } catch (const DatabaseError &) {
        // What is left goes with the connection.
    }
}

QString TempIndex::matches()
{
    if (m_name.isEmpty()) {
        static int made = 0;
        m_name = QStringLiteral("index%1").arg(++made);
        const QString note = "BEGIN INSERT INTO %1 VALUES (new.rowid, new.%3); END";
        // CREATE ... AS keeps the column's affinity, so values compare as they do in the table.
        for (const QString &sql : {QString("CREATE TEMP TABLE %1 AS SELECT rowid AS id, %3 AS value FROM %2"),
                                   QString("CREATE INDEX temp.%1_%2_%3 ON %1 (value, id)"),
                                   "CREATE TEMP TRIGGER %1_insert AFTER INSERT ON %2 " + note,
                                   "CREATE TEMP TRIGGER %1_update AFTER UPDATE OF %3 ON %2 " + note})
            m_db.execute(sql.arg(m_name, m_table, m_column));
    }
    // Entries are never removed; the second comparison passes over the stale ones.
    return QStringLiteral("rowid IN (SELECT id FROM %1 WHERE value = :key) AND %2 = :key")
        .arg(m_name, m_column);
}
