// The statements on stored documents that more than one screen needs.
#pragma once

#include "Order.h"
#include "Payment.h"

class Database;

/// The table that holds the lines of this type of document.
QString lineTable(const QString &type);

/// The largest code of that type that a header or a line holds, plus 1. The code of a deleted document is
/// used again.
int NextDocumentCode(Database &db, const QString &type);

/// Writes the Header row of a document as unsent.
void insertHeader(Database &db, const Header &header, const QString &sign, const QString &outTime);

/// Deletes a document's header and its lines, all or nothing.
void deleteDocument(Database &db, int code, const QString &type);

/// What became of an action on a stored document. Each checks the stored status in its own transaction, so a
/// screen that read the document earlier cannot act on one that has been sent or deleted since.
enum class Stored { Done, Sent, Gone };

/// Stores an open document with its lines as unsent, all or nothing. A reopened one replaces its stored self,
/// which must still be unsent; a new one whose code another document has taken meanwhile takes the next.
/// `header` carries the code that was used.
Stored storeDocument(Database &db, const OrderClass &document, Header &header, const QString &sign,
                     const QString &outTime);

/// Stores a receipt with its payment lines as unsent, under the next free code if its own has been taken.
void storeReceipt(Database &db, Header &header, const QList<TblTrans> &lines, const QString &outTime);

/// The unsent document as an open one, loaded for change.
Stored reopenDocument(Database &db, const QString &type, int code, OrderClass &opened);

/// Deletes an unsent document with its lines.
Stored deleteUnsent(Database &db, const QString &type, int code);

/// Marks those of the documents that are still unsent as sent, all or nothing, and says how many they were.
qsizetype markSent(Database &db, const QString &type, const QList<int> &codes);

/// Stores the row of a visit.
void storeVisit(Database &db, const Header &visit);
/// Deletes the row that opened the customer's visit of that code, and says whether it was there.
bool deleteOpenVisit(Database &db, double customer, int code);

/// Deletes every document, sent or not, with its lines: the maintenance screen's clean slate.
void deleteAllDocuments(Database &db);

/// Puts a stored document back on the send list.
Stored markUnsent(Database &db, const QString &type, int code);
