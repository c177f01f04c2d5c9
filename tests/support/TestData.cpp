/*
 * Gives a test a database of its own: unless asked for Nothing, the constructor builds the file in
 * a temporary folder and installs it as the shared connection. The static helpers act on that
 * connection, so one object at a time can be in use. The destructor resets it before the folder
 * goes.
 */
#include "TestData.h"

#include "Connection.h"
#include "Numbers.h"
#include "Schema.h"
#include "VendaroMobile.h"

#include <QRegularExpression>

TestData::TestData(Content content)
{
    if (content == Nothing)
        return;
    Connection::Connection = databasePath();
    Connection::sqlConnection = std::make_shared<Database>(databasePath());
    BuildDB(database());
}

TestData::~TestData()
{
    Connection::reset();
}

QString TestData::databasePath() const
{
    return VendaroMobile::databasePath(dataDir());
}

void TestData::sql(const QString &statements)
{
    // A ";" inside a line does not split, so the trigger that breakTable() writes stays whole.
    for (const QString &statement : statements.split(QRegularExpression(";\\s*\n"))) {
        if (!statement.trimmed().isEmpty())
            database().execute(statement);
    }
}

QString TestData::query(const QString &sql)
{
    QStringList lines;
    database().forEach(sql, {}, [&](const Row &row) {
        QStringList fields;
        for (const QVariant &value : row.values())
            fields.append(valueText(value));
        lines.append(fields.join('|'));
    });
    return lines.join('\n');
}

void TestData::breakTable(const QString &statement, const QString &table)
{
    sql(QStringLiteral("CREATE TRIGGER broken BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'broken'); END")
            .arg(statement, table));
}

void TestData::mend()
{
    sql("DROP TRIGGER broken");
}
