// A folder on a disk of its own that holds two pages, for what a full disk does to a file being written.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

class SmallDisk {
    Q_DISABLE_COPY_MOVE(SmallDisk)
public:
    /// Only root may mount it; a test skips without it. Holds the file, and no room is left.
    SmallDisk(const QString &name, const QByteArray &content)
        : isMounted(mount("tmpfs", m_folder.path().toUtf8(), "tmpfs", 0, "size=8k") == 0)
    {
        put(name, content);
        fill();
    }
    ~SmallDisk()
    {
        if (isMounted)
            umount(m_folder.path().toUtf8());
    }

    QString path(const QString &name = {}) const
    {
        return name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
    }

    QByteArray contentOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString files() const { return QDir(path()).entryList(QDir::Files).join(' '); }
    void makeRoom() const { QFile::remove(path("filler")); }

private:
    void put(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    void fill() const
    {
        QFile filler(path("filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(512, 'x')) == 512) {
            }
    }

    QTemporaryDir m_folder;

public:
    const bool isMounted;
};
