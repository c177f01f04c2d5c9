// Creating the tables, bringing older files up to date, and the rows that every device starts with.
#pragma once

#include <QString>

class Database;

/// Creates the table in its latest shape, if it is missing.
void createTable(Database &db, const QString &table);

/// Creates the tables that are missing and leaves the others as they are.
void createTables(Database &db);

enum class Rebuild { WhereOutdated, Always };

/// Gives StockTransactions, Customers, Item and Settings their latest shape and keeps their rows.
/// Each table is one transaction; the first failure is thrown and ends the rebuild.
void UpdateDb(Database &db, Rebuild rebuild);

/// Writes the main warehouse, code 1, when it is missing: the customer list joins every customer to his.
void writeMainWarehouse(Database &db);

/// Writes the default Settings row when the table has none.
void writeDefaultSettings(Database &db);

/// What every start does: the tables, the rebuild and the default rows. A failed rebuild does not stop it and
/// is only told in the returned report; every other failure is thrown.
QString BuildDB(Database &db);
