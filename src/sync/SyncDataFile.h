// Filling the master tables from one XML file of SQL statements.
#pragma once

#include "CustomerRows.h"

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

/// All or nothing. Customers that are still to be uploaded stay; one whose code the file brings takes another
/// with his documents, and is returned. Throws FormatError when the file cannot be read, is not XML or has no
/// section, and DataFileError for every later failure.
QList<CustomerMove> applyDataFile(Database &db, const QString &path, int device);
