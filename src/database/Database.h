// A synchronous connection on an SQLite file.
#pragma once

#include "Row.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace SQLite {
class Column;
class Database;
class Statement;
} // namespace SQLite

/// What every failure of the database is thrown as.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

/// The values of a statement's parameters, in the order of their first appearance.
/// A null string and an unset real are NULL; a whole real is bound as an integer, so a TEXT column gets
/// "123".
using Values = QVariantList;

/// The row that a statement stands on, read in place: for many rows, where making a Row of each would cost
/// more than the work done with them. Valid only while it is visited.
class StatementRow {
public:
    enum Kind { Null, Integer, Real, Text, Blob };

    /// As a Row of it would have them.
    const QByteArrayList &columns() const { return m_columns; }
    Kind kind(qsizetype column) const;
    qint64 integer(qsizetype column) const;
    double real(qsizetype column) const;
    /// Text in UTF-8.
    QByteArrayView text(qsizetype column) const;
    QByteArrayView blob(qsizetype column) const;
    /// As a Row of it would hold it.
    QVariant value(qsizetype column) const;
    Row toRow() const;

private:
    friend class Statement;
    StatementRow(const QByteArrayList &columns, const std::vector<SQLite::Column> &readers)
        : m_columns(columns), m_readers(readers)
    {
    }

    const QByteArrayList &m_columns;
    const std::vector<SQLite::Column> &m_readers;
};

/// A statement prepared once, for loops that run it many times.
class Statement {
public:
    Statement(Statement &&) noexcept;
    ~Statement();

    /// Returns the number of rows changed.
    int execute(const Values &values = {});
    void forEach(const Values &values, const std::function<void(const Row &)> &visit);
    void forEachInPlace(const Values &values, const std::function<void(const StatementRow &)> &visit);

private:
    friend class Database;
    explicit Statement(std::unique_ptr<SQLite::Statement> statement);
    void bind(const Values &values);

    std::unique_ptr<SQLite::Statement> m_statement;
};

class Database {
    Q_DISABLE_COPY_MOVE(Database)
public:
    enum Access { ReadWrite, ReadOnly };

    /// With ReadWrite, a missing file is created.
    explicit Database(const QString &path, Access access = ReadWrite);
    ~Database();

    Statement prepare(const QString &sql);
    /// Returns the number of rows changed.
    int execute(const QString &sql, const Values &values = {});
    /// Inserts one row, its values in column order.
    void insert(const char *table, const Values &values);

    Rows rows(const QString &sql, const Values &values = {});
    /// Visits the rows without keeping them.
    void forEach(const QString &sql, const Values &values, const std::function<void(const Row &)> &visit);
    void forEachInPlace(const QString &sql, const Values &values,
                        const std::function<void(const StatementRow &)> &visit);
    /// The first column of every row, for long lists that need no Row for each.
    QVariantList column(const QString &sql, const Values &values = {});
    /// The first column of the first row; NULL when there is no row.
    QVariant value(const QString &sql, const Values &values = {});

    /// Runs every statement of the text, in order; those before a failing one stay done. A text without a
    /// statement fails.
    void executeScript(const QString &sql);

    /// Compacts the file. That renumbers the rows of tables without a key, so whatever follows rows by their
    /// rowid is made again, as after another connection's commit.
    void compact();

    /// Runs the work all or nothing: whatever it throws undoes it and is thrown on. May be nested.
    void transaction(const std::function<void()> &work);
    /// Runs reads that belong together, such as a list's rows and what each row shows, in one transaction:
    /// the file is locked and checked for other connections' commits once for all of them, not at each
    /// statement. Nothing in it may write to the file.
    void reading(const std::function<void()> &work);
    /// Runs statements that come from outside: inside it none may end or open a transaction, attach a file or
    /// run a pragma, which would escape the transaction around them, nor change a table's shape; and they may
    /// write only to the tables named in `writable`.
    void confined(const QStringList &writable, const std::function<void()> &work);

    /// A number that changes whenever one of the tables may have, whoever wrote to it. Caches compare it.
    quint64 revision(std::initializer_list<const char *> tables);

    /// The rows of a table written since the last call, for a copy that follows it row by row.
    struct RowChanges {
        /// By rowid: inserted, updated or deleted.
        QSet<qint64> rows;
        /// Anything may have changed, as at the first call: the copy must be made again.
        bool isWhole = true;
    };
    RowChanges takeRowChanges(const char *table);

    /// What this connection's TEMP tables were made from: they live and die with the connection.
    QVariantList &tempVersion(const QString &table) { return m_tempVersions[table]; }

    /// A value worked out from tables, kept by this connection with what it was worked out from.
    struct Kept {
        QVariantList version;
        QVariant value;
    };
    Kept &kept(const QString &name) { return m_kept[name]; }

private:
    void watchChanges();
    bool isRefusedWhileConfined(int action, const char *table, const char *trigger) const;
    /// Notices a commit of another connection, which no hook of this one sees.
    void noticeOtherConnections();
    /// After a rollback, or a commit of another connection.
    void forgetChanges();

    QHash<QByteArray, quint64> m_tableRevisions;
    /// By the lower-case name of the table.
    QHash<QByteArray, RowChanges> m_rowChanges;
    QHash<QString, QVariantList> m_tempVersions;
    QHash<QString, Kept> m_kept;
    QByteArray m_droppedTable;
    bool m_isConfined = false;
    /// By their lower-case names.
    QSet<QByteArray> m_writable;
    quint64 m_fileRevision;
    qint64 m_dataVersion = 0;
    std::unique_ptr<SQLite::Database> m_connection;
    /// Asked at every picture's address and every list's refill, so it is prepared once.
    std::optional<Statement> m_dataVersionQuery;
};

/// Whether ORDER BY puts the first of two values that a query read before the second: NULL, then numbers by
/// value, then text by its bytes, then blobs.
bool sortsBefore(const QVariant &first, const QVariant &second);

/// Whole numbers as one bound value, for `IN (SELECT value FROM json_each(?))`.
template <typename Numbers>
QString jsonList(const Numbers &numbers)
{
    QStringList texts;
    for (const auto number : numbers)
        texts.append(QString::number(number));
    return '[' + texts.join(',') + ']';
}

/// The application's shared connection. Throws when the file could not be opened.
Database &database();
