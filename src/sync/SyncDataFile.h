// Filling the master tables from one XML file of SQL statements.
#pragma once

#include <QString>

#include <stdexcept>

class Database;

/// A statement or a picture of the file failed.
struct DataFileError : std::runtime_error {
    DataFileError(const char *cause, const QString &itemCode, const QString &statement)
        : std::runtime_error(cause), itemCode(itemCode), statement(statement)
    {
    }

    /// Null outside the Items section.
    QString itemCode;
    QString statement;
};

/// All or nothing. Customers that are still to be uploaded stay, unless the file brings their code.
/// Throws FormatError when the file cannot be read or is not XML, and DataFileError for every later failure.
void applyDataFile(Database &db, const QString &path, int device);
