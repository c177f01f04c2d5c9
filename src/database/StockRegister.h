// What the server has been told of the stored lines, so that its stock answers count each piece once.
#pragma once

#include "Database.h"

/// ItemQTY keeps, for each stored document, a row of text that names it and holds what was reported of
/// each of its items: "X 5:101=3+0;103=1+2". A whole number there is an order reported before that text
/// existed, and its lines count as reported as they stand.
struct StockReport {
    /// The StockReportDocument: one Item per unreported line, or per item of a document whose stored
    /// quantity or bonus has grown beyond what was reported of it.
    QString document;

    /// What taking the report writes into the register.
    struct Change {
        /// The register's row for the document when the report was made; null when it had none.
        QVariant before;
        QString after;
        /// An order's code, kept as a whole number too, as older versions read the register; else 0.
        int orderCode = 0;
    };
    QList<Change> changes;
};

StockReport unreportedStock(Database &db);

/// Registers what the report held, once the server has taken it. A document whose row has changed since
/// the report was made, since it was stored anew under its code, is left to the next report.
void registerReported(Database &db, const StockReport &report);

/// A new document under a code that an earlier one had: nothing of it has been reported.
void forgetReported(Database &db, const QString &type, int code);
