// The XML texts that the uploads send. The server relies on their exact form, the blanks of the frame
// included.
#pragma once

#include "OutgoingDocuments.h"

struct SentDocuments {
    QString text;
    /// Of each document that it holds, by code, for dispose().
    DocumentContents contents;
};

/// The unsent documents with these codes, in that order, as loadOutgoing() reads them. `warehouse` is the
/// code picked on the send screen; invoices do not carry it.
SentDocuments SaveOrdersDocument(Database &db, const QString &type, const QList<int> &codes, int device,
                                 const QString &warehouse);

/// The photographs variant, of rows of CustomerImages.
QString photographsDocument(const Rows &photographs, int device);

/// Of rows of Customers.
QString NewCustomersDocument(const Rows &customers, int device);
