/*
 * Runs SQL on one SQLite connection and keeps count of what changed, so that caches and copied
 * tables know when to refresh. Values are bound by their type, rows are read in place or copied
 * into a Row, and errors of SQLiteCpp leave as DatabaseError. Two SQLite callbacks, one told of
 * each written row and one asked while a statement is prepared, mark the tables that change. What
 * they cannot report, a rollback or another connection's commit, makes the connection treat
 * everything as changed. The second callback also enforces the limits that confined() sets.
 */
#include "Database.h"

#include "Connection.h"

#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int busyTimeoutMs = 2000;
// 2 to the power of 53. Beyond it a double no longer holds every whole number, and a much larger
// one would not fit the cast to int64_t.
constexpr double largestExactInteger = 9007199254740992.0;

// Translates only SQLiteCpp's exceptions; whatever a visitor inside the call throws passes through
// unchanged.
template <typename Call>
auto translatingErrors(Call call)
{
    try {
        return call();
    } catch (const SQLite::Exception &error) {
        throw DatabaseError(error.what());
    }
}

void bindValue(SQLite::Statement &statement, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return statement.bind(index);
    case QMetaType::Double: {
        const double number = value.toDouble();
        // 3.0 is bound as the integer 3, and 2.5 stays real. NaN fails the first test and infinity
        // the second, so neither reaches the cast.
        if (number == std::trunc(number) && std::abs(number) <= largestExactInteger)
            return statement.bind(index, static_cast<int64_t>(number));
        return statement.bind(index, number); // SQLite stores NaN as NULL.
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        return text.isNull() ? statement.bind(index) : statement.bind(index, text.toStdString());
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
    }
    default:
        // Booleans and integers come here. A type that cannot become a number would be bound as 0,
        // and a float would lose its fraction, so fractions must come as double.
        return statement.bind(index, static_cast<int64_t>(value.toLongLong()));
    }
}

QVariant columnValue(const SQLite::Column &column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return static_cast<qlonglong>(column.getInt64());
    case SQLITE_FLOAT:
        return column.getDouble();
    case SQLITE_TEXT: {
        const char *text = column.getText();
        return QString::fromUtf8(text, column.getBytes());
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(column.getBlob());
        return QByteArray(bytes, column.getBytes());
    }
    default:
        // NULL becomes an invalid QVariant, which bindValue turns back into NULL.
        return {};
    }
}

/// Never repeats within the process, so a cache also notices that the connection was replaced.
quint64 nextRevision()
{
    // The first number given is 1, so the 0 that revision() reads for a table never written is
    // below them all. Atomic, as connections may live in different threads.
    static std::atomic<quint64> revision = 0;
    return ++revision;
}

} // namespace

Statement::Statement(std::unique_ptr<SQLite::Statement> statement) : m_statement(std::move(statement)) {}

Statement::Statement(Statement &&) noexcept = default;

// Defined here because the header only declares SQLite::Statement, and unique_ptr needs the whole
// type to delete it.
Statement::~Statement() = default;

void Statement::bind(const Values &values)
{
    // SQLite would run with a missing value as NULL, or on a later run with the value bound
    // before, so a difference in number is an error.
    if (values.size() != m_statement->getBindParameterCount())
        throw DatabaseError("the statement's parameters and the values given differ in number");
    for (int i = 0; i < values.size(); ++i)
        bindValue(*m_statement, i + 1, values[i]);
}

int Statement::execute(const Values &values)
{
    return translatingErrors([&] {
        // Made before binding, so the statement is reset however the run ends, and can be bound
        // and run again. tryReset does not throw, as a guard that runs during another exception
        // must not.
        const auto reset = qScopeGuard([this] { m_statement->tryReset(); });
        bind(values);
        while (m_statement->executeStep()) {
        }
        // SQLite counts for the last INSERT, UPDATE or DELETE of the connection, so after another
        // kind of statement the number says nothing about it.
        return m_statement->getChanges();
    });
}

void Statement::forEach(const Values &values, const std::function<void(const Row &)> &visit)
{
    forEachInPlace(values, [&](const StatementRow &row) { visit(row.toRow()); });
}

void Statement::forEachInPlace(const Values &values, const std::function<void(const StatementRow &)> &visit)
{
    translatingErrors([&] {
        const auto reset = qScopeGuard([this] { m_statement->tryReset(); });
        bind(values);

        const int count = m_statement->getColumnCount();
        QByteArrayList columns;
        for (int i = 0; i < count; ++i)
            columns.append(m_statement->getColumnName(i));

        // A column reads whichever row the statement stands on, so each is made once, on the first row.
        std::vector<SQLite::Column> readers;
        // Refers to the vector itself, not to its elements, so it can be made while the vector is
        // empty and sees the readers once the first row fills it.
        const StatementRow row(columns, readers);
        while (m_statement->executeStep()) {
            for (int i = static_cast<int>(readers.size()); i < count; ++i)
                readers.push_back(m_statement->getColumn(i));
            visit(row);
        }
    });
}

// The type of this row's value, which SQLite lets differ from row to row. Ask it before reading
// the value as another type, since a conversion leaves the type undefined.
StatementRow::Kind StatementRow::kind(qsizetype column) const
{
    switch (m_readers[column].getType()) {
    case SQLITE_INTEGER:
        return Integer;
    case SQLITE_FLOAT:
        return Real;
    case SQLITE_TEXT:
        return Text;
    case SQLITE_BLOB:
        return Blob;
    default:
        return Null;
    }
}

qint64 StatementRow::integer(qsizetype column) const
{
    return m_readers[column].getInt64();
}

double StatementRow::real(qsizetype column) const
{
    return m_readers[column].getDouble();
}

// The view points into SQLite's own memory, so what must outlive the visit has to be copied.
QByteArrayView StatementRow::text(qsizetype column) const
{
    // The text before its size, which asking for the text may change.
    const char *text = m_readers[column].getText();
    return {text, m_readers[column].getBytes()};
}

QByteArrayView StatementRow::blob(qsizetype column) const
{
    const auto *bytes = static_cast<const char *>(m_readers[column].getBlob());
    return {bytes, m_readers[column].getBytes()};
}

QVariant StatementRow::value(qsizetype column) const
{
    return columnValue(m_readers[column]);
}

Row StatementRow::toRow() const
{
    QVariantList fields;
    fields.reserve(static_cast<qsizetype>(m_readers.size()));
    for (const SQLite::Column &reader : m_readers)
        fields.append(columnValue(reader));
    return Row(m_columns, std::move(fields));
}

bool sortsBefore(const QVariant &first, const QVariant &second)
{
    // Expects the types that columnValue makes: an int, for one, would rank with the blobs.
    const auto rank = [](const QVariant &value) {
        if (value.isNull())
            return 0;
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return 1;
        case QMetaType::QString:
            return 2;
        default:
            return 3;
        }
    };
    if (rank(first) != rank(second))
        return rank(first) < rank(second);
    // Wide enough for every 64-bit integer and every double.
    const auto wide = [](const QVariant &number) -> long double {
        if (number.typeId() == QMetaType::LongLong)
            return static_cast<long double>(number.toLongLong());
        return number.toDouble();
    };
    switch (rank(first)) {
    case 1:
        return wide(first) < wide(second);
    case 2:
        // SQLite compares the UTF-8 bytes, and QString its UTF-16 units, which disagree: U+1F600
        // begins with D83D and would come before U+FF21 as a QString, but its first byte F0 puts
        // it after EF.
        return first.toString().toUtf8() < second.toString().toUtf8();
    case 3:
        return first.toByteArray() < second.toByteArray();
    default:
        // Two NULLs: neither comes before the other, as a sort requires.
        return false;
    }
}

Database::Database(const QString &path, Access access) : m_fileRevision(nextRevision())
{
    // Each connection is used by one thread alone, so SQLite need not lock it at every call.
    const int flags =
        (access == ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) |
        SQLite::OPEN_NOMUTEX;
    m_connection = translatingErrors(
        [&] { return std::make_unique<SQLite::Database>(path.toStdString(), flags, busyTimeoutMs); });
    // The documents and their lines, read whole by the lists and the upload, stay in memory between reads.
    // The file is not mapped into memory: its pictures would count as the application's memory.
    // A file that is no database is told where the file is first read, as before.
    try {
        // A negative size is in KiB, so this is 16 MiB whatever the page size.
        m_connection->exec("PRAGMA cache_size = -16384");
    } catch (const SQLite::Exception &) {
    }
    watchChanges();
}

// Members go in reverse order, so the kept data_version statement is finalized before the
// connection it was prepared on is closed.
Database::~Database() = default;

// Only the first statement of the text is prepared; executeScript runs several. The result must
// not outlive this connection.
Statement Database::prepare(const QString &sql)
{
    return Statement(translatingErrors(
        [&] { return std::make_unique<SQLite::Statement>(*m_connection, sql.toStdString()); }));
}

int Database::execute(const QString &sql, const Values &values)
{
    return prepare(sql).execute(values);
}

void Database::insert(const char *table, const Values &values)
{
    // Three values make "?,?,?," and the last comma is cut, so at least one value is needed.
    const QString places = QStringLiteral("?,").repeated(values.size()).chopped(1);
    execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, places), values);
}

Rows Database::rows(const QString &sql, const Values &values)
{
    Rows found;
    forEach(sql, values, [&](const Row &row) { found.append(row); });
    return found;
}

void Database::forEach(const QString &sql, const Values &values,
                       const std::function<void(const Row &)> &visit)
{
    prepare(sql).forEach(values, visit);
}

void Database::forEachInPlace(const QString &sql, const Values &values,
                              const std::function<void(const StatementRow &)> &visit)
{
    prepare(sql).forEachInPlace(values, visit);
}

QVariantList Database::column(const QString &sql, const Values &values)
{
    Statement statement = prepare(sql);
    QVariantList found;
    translatingErrors([&] {
        const auto reset = qScopeGuard([&] { statement.m_statement->tryReset(); });
        statement.bind(values);
        std::optional<SQLite::Column> reader;
        while (statement.m_statement->executeStep()) {
            if (!reader)
                reader.emplace(statement.m_statement->getColumn(0));
            found.append(columnValue(*reader));
        }
    });
    return found;
}

QVariant Database::value(const QString &sql, const Values &values)
{
    // Reads every row before taking the first, so a query that finds many should limit itself.
    return rows(sql, values).value(0).values().value(0);
}

void Database::transaction(const std::function<void()> &work)
{
    // Autocommit is off while a transaction is open. A savepoint then lets the inner work be
    // undone alone; savepoints may share a name, as the innermost one is meant. IMMEDIATE takes
    // the write lock at once, so waiting for another writer happens before any work is done.
    const bool nested = !sqlite3_get_autocommit(m_connection->getHandle());
    execute(nested ? "SAVEPOINT work" : "BEGIN IMMEDIATE");
    try {
        work();
        execute(nested ? "RELEASE work" : "COMMIT");
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, and this finds nothing left to undo.
        m_connection->tryExec(nested ? "ROLLBACK TO work; RELEASE work" : "ROLLBACK");
        // The callbacks have marked rows as written that are now back as they were, and a cache
        // may have read them in between, so nothing noted so far can be relied on.
        forgetChanges();
        throw;
    }
}

void Database::reading(const std::function<void()> &work)
{
    // Inside an open transaction the reads already belong together, and a second BEGIN would fail.
    if (!sqlite3_get_autocommit(m_connection->getHandle()))
        return work();
    execute("BEGIN DEFERRED");
    try {
        work();
    } catch (...) {
        // What the reads copied into TEMP tables is undone with it.
        m_connection->tryExec("ROLLBACK");
        forgetChanges();
        throw;
    }
    execute("COMMIT");
}

void Database::compact()
{
    // SQLite refuses VACUUM inside a transaction.
    execute("VACUUM");
    forgetChanges();
}

void Database::executeScript(const QString &sql)
{
    sqlite3 *handle = m_connection->getHandle();
    const QByteArray text = sql.toUtf8();
    const char *rest = text.constData();
    bool hasStatement = false;
    // Each call prepares one statement and moves `rest` behind it, so "A; B" takes two rounds. No
    // transaction is opened here: a caller that wants all or nothing must wrap the call.
    while (*rest) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, rest, -1, &statement, &rest) != SQLITE_OK)
            throw DatabaseError(sqlite3_errmsg(handle));
        if (!statement) // Blanks or a comment.
            continue;
        hasStatement = true;
        int outcome = SQLITE_ROW;
        while (outcome == SQLITE_ROW)
            outcome = sqlite3_step(statement);
        // Finalized before the outcome is looked at, so that a failing statement is not left open.
        sqlite3_finalize(statement);
        if (outcome != SQLITE_DONE)
            throw DatabaseError(sqlite3_errmsg(handle));
    }
    if (!hasStatement)
        throw DatabaseError("not an SQL statement");
}

void Database::confined(const QStringList &writable, const std::function<void()> &work)
{
    // SQLite asks while a statement is prepared, so this governs what `work` prepares. Calls must
    // not be nested: the end of the inner one lifts the limits of the outer.
    m_isConfined = true;
    for (const QString &table : writable)
        m_writable.insert(table.toLower().toUtf8());
    const auto free = qScopeGuard([this] {
        m_isConfined = false;
        m_writable.clear();
    });
    work();
}

bool Database::isRefusedWhileConfined(int action, const char *table, const char *trigger) const
{
    if (!m_isConfined)
        return false;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return false;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // A trigger is the connection's own: a confined statement can make none.
        return !trigger && !m_writable.contains(QByteArray(table).toLower());
    default:
        return true;
    }
}

void Database::noticeOtherConnections()
{
    // data_version moves when another connection commits.
    if (!m_dataVersionQuery)
        m_dataVersionQuery.emplace(prepare("PRAGMA data_version"));
    qint64 dataVersion = 0;
    m_dataVersionQuery->forEachInPlace({}, [&](const StatementRow &row) { dataVersion = row.integer(0); });
    // This connection's own commits leave data_version as it is, so its writes stay followed row
    // by row.
    if (std::exchange(m_dataVersion, dataVersion) != dataVersion)
        forgetChanges();
}

void Database::forgetChanges()
{
    // Higher than every number given before, so revision() changes for all tables at once.
    m_fileRevision = nextRevision();
    for (RowChanges &changes : m_rowChanges)
        changes = {};
}

// The first call finds a fresh entry, returns isWhole and leaves an empty set that is followed
// from then on. If rows 5 and 9 are then written, the next call returns those two and empties the
// set again. Changes are handed out once, so the caller must apply them or make its copy anew.
Database::RowChanges Database::takeRowChanges(const char *table)
{
    noticeOtherConnections();
    RowChanges &changes = m_rowChanges[QByteArray(table).toLower()];
    return std::exchange(changes, RowChanges{.isWhole = false});
}

quint64 Database::revision(std::initializer_list<const char *> tables)
{
    noticeOtherConnections();
    quint64 latest = m_fileRevision;
    for (const char *table : tables)
        latest = std::max(latest, m_tableRevisions.value(QByteArray(table).toLower()));
    // With the file at 4, Header at 7 and Item at 9 this is 9. A new write to Header gets a number
    // above 9, so the result moves though Header was not the latest.
    return latest;
}

void Database::watchChanges()
{
    // More rows than this are copied again as fast as they are followed.
    static constexpr qsizetype mostRowsFollowed = 2000;
    static constexpr auto touch = [](void *self, const char *table) {
        static_cast<Database *>(self)->m_tableRevisions[QByteArray(table).toLower()] = nextRevision();
    };
    // Null when nobody has asked for the table's changes, or when it must be copied whole anyway.
    static constexpr auto followedRows = [](void *self, const char *table) -> RowChanges * {
        auto &followed = static_cast<Database *>(self)->m_rowChanges;
        const auto found = followed.find(QByteArray(table).toLower());
        return found == followed.end() || found->isWhole ? nullptr : &*found;
    };
    sqlite3_update_hook(
        m_connection->getHandle(),
        [](void *self, int, const char *, const char *table, sqlite3_int64 rowid) {
            touch(self, table);
            if (RowChanges *changes = followedRows(self, table)) {
                changes->rows.insert(rowid);
                // The 2001st row drops the set and marks the whole table; no more rows are
                // collected until takeRowChanges starts anew.
                if (changes->rows.size() > mostRowsFollowed)
                    *changes = {};
            }
        },
        this);

    // The update hook misses a table that is emptied, created, dropped or renamed as a whole.
    sqlite3_set_authorizer(
        m_connection->getHandle(),
        [](void *self, int action, const char *first, const char *second, const char *, const char *trigger) {
            if (static_cast<Database *>(self)->isRefusedWhileConfined(action, first, trigger))
                return SQLITE_DENY;
            // Asked while preparing, so the number may move although no row is deleted in the end.
            // That costs a cache one refresh, but never hides a change. ALTER TABLE names the
            // database first and the table second.
            if (action == SQLITE_DELETE || action == SQLITE_CREATE_TABLE || action == SQLITE_DROP_TABLE)
                touch(self, first);
            else if (action == SQLITE_ALTER_TABLE)
                touch(self, second);

            auto *db = static_cast<Database *>(self);
            const QByteArray table = QByteArray(action == SQLITE_ALTER_TABLE ? second : first).toLower();
            const auto found = db->m_rowChanges.find(table);
            if (found == db->m_rowChanges.end())
                return SQLITE_OK;
            if (action == SQLITE_CREATE_TABLE || action == SQLITE_DROP_TABLE || action == SQLITE_ALTER_TABLE)
                *found = {};
            // A DROP TABLE asks next for the deletion of its rows, and ignoring that would keep the table.
            if (action == SQLITE_DROP_TABLE)
                db->m_droppedTable = table;
            // DROP TABLE leaves its name in m_droppedTable, and the deletion that follows takes it
            // out and is allowed as it is. A later DELETE of that table finds the name gone and
            // goes row by row.
            if (action != SQLITE_DELETE || std::exchange(db->m_droppedTable, {}) == table)
                return SQLITE_OK;
            // Deleting row by row, in place of emptying the table at once, tells the update hook of each row.
            return SQLITE_IGNORE;
        },
        this);
}

Database &database()
{
    if (!Connection::sqlConnection)
        throw DatabaseError("the database is not open");
    // Ask again rather than keep the reference, since the connection may be replaced.
    return *Connection::sqlConnection;
}
