// Saving a file from the server.
#pragma once

#include <QUrl>

#include <functional>

/// Goes on in the background; `done` gets what went wrong, or an empty text. Only a complete download takes
/// the place of a file at that path.
void downloadFile(const QUrl &url, const QString &path, std::function<void(const QString &failure)> done);
