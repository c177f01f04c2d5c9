// A folder on a disk of its own that holds two pages, for what a full disk does to a file being written.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

class SmallDisk {
    Q_DISABLE_COPY_MOVE(SmallDisk)
public:
    /// Only root may mount it; a test skips without it.
    SmallDisk() : isMounted(mount("tmpfs", m_folder.path().toUtf8(), "tmpfs", 0, "size=8k") == 0) {}
    ~SmallDisk()
    {
        if (isMounted)
            umount(m_folder.path().toUtf8());
    }

    QString path(const QString &name = {}) const
    {
        return name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
    }

    void put(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    QByteArray contentOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// Takes what room is left, in the file "filler".
    void fill() const
    {
        QFile filler(path("filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(512, 'x')) == 512) {
            }
    }

private:
    QTemporaryDir m_folder;

public:
    const bool isMounted;
};
