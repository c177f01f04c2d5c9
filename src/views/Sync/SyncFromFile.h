// Loading the master data from a file: one on the device, one in the application, or the server's.
#pragma once

#include "RowModel.h"
#include "View.h"

#include <QDir>

class SyncFromFile : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SyncFromFileScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString deviceCode MEMBER m_deviceCode NOTIFY changed)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(QString packagedName MEMBER m_packagedName NOTIFY changed)
    Q_PROPERTY(bool canLoadPackaged READ canLoadPackaged NOTIFY changed)
    Q_PROPERTY(QString log MEMBER m_log NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed)
    Q_PROPERTY(bool canLoad MEMBER m_canLoad NOTIFY changed)
    Q_PROPERTY(RowModel *entries READ entries CONSTANT)
public:
    QString folder() const { return m_folder.path(); }
    bool canGoUp() const { return m_folder.path() != m_startingFolder.path(); }
    bool canLoadPackaged() const { return !m_packagedName.trimmed().isEmpty(); }
    RowModel *entries() { return &m_entries; }

    /// Opens a folder, or chooses a file.
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void Load();
    /// Does nothing while no name is given.
    Q_INVOKABLE void loadPackaged();
    Q_INVOKABLE void download();

signals:
    void changed();

protected:
    void activate() override;

private:
    void showFolder(const QString &path);
    void Sync(const QString &path);

    QString m_deviceCode;
    QString m_url;
    /// Empty, so that no single tap replaces the company's data by a packaged file's.
    QString m_packagedName;
    QString m_log;
    QDir m_startingFolder;
    QDir m_folder;
    bool m_canLoad = false;
    RowModel m_entries{"Name", {"IsFolder", [](const Row &row) { return row.value("IsFolder"); }}};
};
