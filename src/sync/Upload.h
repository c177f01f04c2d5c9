// What each upload sends, and what the server's answer to it does to the database.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class Database;
struct XmlElement;

struct Upload {
    enum Operation { SaveOrders, SaveNewCustomers };

    Operation operation;
    QString document;
    /// How many documents, customers or photographs it holds.
    qsizetype count;
    /// Touches only what this upload holds, and returns how many of those the server accepted and no longer
    /// wait.
    std::function<qsizetype(Database &, const XmlElement &reply)> apply;
};

/// Orders, returns, counts or receipts: the answer names those that it accepts.
Upload documentsUpload(Database &db, const QString &type, const QList<int> &codes, const QString &warehouse);
/// Every unsent invoice; any answer accepts them all.
Upload invoicesUpload(Database &db);
/// Every waiting customer; one Customer element in the answer accepts them all.
Upload customersUpload(Database &db);
/// Every photograph; any answer accepts them all.
Upload photographsUpload(Database &db);
