// A file that takes the place of the one at its path only once every byte of it has been written.
#pragma once

#include <QSaveFile>

class WholeFile {
public:
    explicit WholeFile(const QString &path) : m_file(path) {}

    bool open();
    /// A write that falls short, as on a full disk, is remembered: the file will not be committed.
    void write(const QByteArray &bytes);
    /// Puts the file in place, or leaves what was there and says why not.
    QString commit();

private:
    QSaveFile m_file;
    QString m_failure;
};
