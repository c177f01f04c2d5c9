// The master data that the stand-in serves. Rows carry the column names of the replies.
#pragma once

#include <QMap>
#include <QVariant>

/// A column that a row lacks is NULL, and is left out of the reply.
using Record = QVariantMap;
using Records = QList<Record>;

struct Company {
    /// A food and household distributor in Amman.
    static Company demo();
    /// The demo company grown to this size, each item with a picture of 20 KB.
    static Company large(int items = 10000, int customers = 2000);

    Records categories;
    Records manufacturers;
    /// By code.
    QMap<qint64, Record> items;
    QMap<qint64, Records> albums;
    QMap<qint64, Record> customers;
    Records remarks;
    Records warehouses;
    Records targets;
    Records notes;
    Records bonuses;
    Record settings;
    int publishMark = 42;
};

/// A customer's account; its figures agree with his Balance.
struct Account {
    static Account of(const Record &customer);

    Records movements;
    Records cheques;
    double chequeBalance = 0;
    Record aging;
};
