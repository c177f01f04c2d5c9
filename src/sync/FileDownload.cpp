#include "FileDownload.h"

#include "Http.h"

#include <QSaveFile>

void downloadFile(const QUrl &url, const QString &path, std::function<void(const QString &failure)> done)
{
    const auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return done(file->errorString());

    QNetworkReply *reply = Http::get(url);
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, file] { file->write(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, done = std::move(done)] {
        if (reply->error() != QNetworkReply::NoError)
            done(Http::failureText(*reply));
        else
            done(file->commit() ? QString() : file->errorString());
    });
}
