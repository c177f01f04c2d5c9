// The statements on stored documents that more than one screen needs.
#pragma once

#include "Header.h"

class Database;

/// The table that holds the lines of this type of document.
QString lineTable(const QString &type);

/// The largest stored code of that type plus 1. The code of a deleted document is used again.
int NextDocumentCode(Database &db, const QString &type);

/// Writes the Header row of a document as unsent.
void insertHeader(Database &db, const Header &header, const QString &sign, const QString &outTime);

/// Deletes a document's header and its lines, all or nothing.
void deleteDocument(Database &db, int code, const QString &type);
