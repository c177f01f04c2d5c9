// Documents as an HTML file, for when they cannot be uploaded.
#pragma once

#include "OutgoingDocuments.h"

struct HtmlExportFile {
    QString proposedName;
    /// UTF-8, after a byte-order mark.
    QByteArray bytes;
};

/// The documents must have been loaded with their bar codes.
HtmlExportFile htmlExport(const QString &type, const OutgoingDocuments &documents);
