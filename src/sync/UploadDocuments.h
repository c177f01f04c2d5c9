// The XML texts that the uploads send. The server relies on their exact form, the blanks of the frame
// included.
#pragma once

#include "OutgoingDocuments.h"

/// `warehouse` is the code picked on the send screen; invoices do not carry it.
QString SaveOrdersDocument(const QString &type, const OutgoingDocuments &documents, int device,
                           const QString &warehouse);

/// The photographs variant, of rows of CustomerImages.
QString photographsDocument(const Rows &photographs, int device);

/// Of rows of Customers.
QString NewCustomersDocument(const Rows &customers, int device);
