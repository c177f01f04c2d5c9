// Finding rows by a column without scanning their table. Vendaro.db itself may hold no index.
#pragma once

#include <QString>

class Database;

/// Lives in the connection's TEMP schema, where triggers keep it up to date whoever writes. It is built at
/// first use, and must not be used after a VACUUM, or after the transaction of that first use was undone.
class TempIndex {
    Q_DISABLE_COPY_MOVE(TempIndex)
public:
    TempIndex(Database &db, const char *table, const char *column);
    ~TempIndex();

    /// The SQL condition "the column equals a value", which takes one parameter.
    QString matches();

private:
    Database &m_db;
    QString m_table;
    QString m_column;
    QString m_name;
};
