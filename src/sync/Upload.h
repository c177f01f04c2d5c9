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
    using Apply = std::function<qsizetype(Database &, const XmlElement &reply)>;
    Apply apply;
};

/// Orders, returns, counts or receipts: the answer names those that it accepts.
Upload documentsUpload(Database &db, const QString &type, const QList<int> &codes, const QString &warehouse);
/// Every unsent invoice; the answer names those that it accepts.
Upload invoicesUpload(Database &db);
/// Every waiting customer. The answer's Customer elements name those that it accepts, or accept all when they
/// name none; one who was changed meanwhile still waits.
Upload customersUpload(Database &db);
/// Every photograph. The answer's Order elements name those that it took by their Img, or take all when they
/// name none.
Upload photographsUpload(Database &db);
