// What each reply of one download run writes into the tables.
#pragma once

#include "CustomerRows.h"
#include "DataSetReply.h"
#include "Database.h"
#include "TempIndex.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace PublishStatus {
inline constexpr int Deleted = -1;
inline constexpr int PicturesUnchanged = 2;
} // namespace PublishStatus

/// Call the writers inside atomically(). They throw DatabaseError and FormatError, after which the object is
/// spent.
class ReplyWriter {
    Q_DECLARE_TR_FUNCTIONS(ReplyWriter)
public:
    /// Where the reply stands in its work list, as the log shows it.
    struct Position {
        int counter;
        int total;
    };
    struct ItemOutcome {
        double code;
        /// False when the item is not on the device, and must be fetched whole.
        bool isWritten;
    };

    ReplyWriter(std::shared_ptr<Database> db, int device);

    /// Runs the writes as one transaction, together with their lines in SyncLog. Returns the lines.
    QStringList atomically(const std::function<void()> &writes);
    void log(const QString &line) { m_lines.append(line); }

    void categories(const DataSetReply &reply);
    void manufacturers(const DataSetReply &reply);

    /// Says whether the reply held a customer.
    bool customer(const DataSetReply &reply, Position position);
    /// Those that gave way since the last call.
    QList<CustomerMove> takeMovedCustomers() { return std::exchange(m_movedCustomers, {}); }
    /// Deletes the downloaded customers that this run has not written.
    void dropUnlistedCustomers();
    void routeDeviceCustomers();

    /// Replaces the customer's account movements, cheques and aging by those of the reply.
    void statement(const DataSetReply &reply, double customer);
    /// Deletes the account rows that this run has not written.
    void dropUnlistedStatements();

    /// Both are empty when the reply held no item.
    std::optional<ItemOutcome> wholeItem(const DataSetReply &reply, Position position);
    std::optional<ItemOutcome> itemWithoutPicture(const DataSetReply &reply, Position position);
    void deleteItem(double code, Position position);

    void settings(const DataSetReply &reply);
    /// How far settings() came, for the text of its failure.
    QString settingsStage() const { return m_settingsStage; }

    void remarks(const DataSetReply &reply) { codesAndNames("Remarks", reply); }
    /// Ends with the main warehouse, as a start would write it.
    void warehouses(const DataSetReply &reply);
    void targets(const DataSetReply &reply);
    void notes(const DataSetReply &reply);
    void bonuses(const DataSetReply &reply);

private:
    void album(const QList<DataSetRow> &pictures);
    /// A picture that is no Base64, such as a file's name, is logged and left out, and the run goes on:
    /// nothing then, and NULL when the column is missing.
    std::optional<QVariant> readablePicture(const DataSetRow &row, const char *column, const QString &whose);
    void releaseChildren(double parent);
    void assortment(const QList<DataSetRow> &rows);
    void codesAndNames(const char *table, const DataSetReply &reply);
    /// Inserts a row of an account, and remembers it as written by this run with the statement of `customer`.
    void insertStatementRow(double customer, const char *table, const Values &values);

    std::shared_ptr<Database> m_db;
    int m_device;
    QStringList m_lines;
    QString m_settingsStage;
    QSet<qint64> m_writtenCustomerRows;
    /// By table: the rows that this run wrote, and whose statement each came with.
    QHash<QByteArray, QHash<qint64, double>> m_writtenStatementRows;
    QSet<double> m_statementCustomers;
    QList<CustomerMove> m_movedCustomers;

    TempIndex m_customerCode{*m_db, "Customers", "Code"};
    TempIndex m_routeCustomer{*m_db, "SalesManCustomers", "Customer"};
    TempIndex m_itemCode{*m_db, "Item", "ItemCode"};
    TempIndex m_itemParent{*m_db, "Item", "ParentItem"};
    TempIndex m_albumItem{*m_db, "ItemImages", "ItemCode"};
    /// A table of a customer's account, by its column of the customer's code.
    struct AccountTable {
        const char *name;
        TempIndex byCustomer;
    };
    AccountTable m_statementTables[3] = {{"CTransactions", {*m_db, "CTransactions", "Account"}},
                                         {"ChequeTrans", {*m_db, "ChequeTrans", "checkSource"}},
                                         {"Aging", {*m_db, "Aging", "CustomerCode"}}};
};
