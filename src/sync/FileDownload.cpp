/*
 * Streams a reply into a WholeFile as it arrives and commits it only when the reply finishes
 * without an error.
 */
#include "FileDownload.h"

#include "Http.h"
#include "WholeFile.h"

void downloadFile(const QUrl &url, const QString &path, std::function<void(const QString &failure)> done)
{
    const auto file = std::make_shared<WholeFile>(path);
    // After a failed open, commit is called for its failure text, and no request is made.
    if (!file->open())
        return done(file->commit());

    QNetworkReply *reply = Http::get(url);
    auto awaited = std::make_shared<Http::Awaited>();
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, file] { file->write(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, awaited, done = std::move(done)] {
        awaited->end();
        if (reply->error() != QNetworkReply::NoError)
            done(Http::failureText(*reply));
        else
            done(file->commit());
    });
}
