// The application's own file pop-up: where a new file goes, or which picture to take.
#pragma once

#include "FileDialogs.h"
#include "RowModel.h"

#include <QDir>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Qt's fallback dialog replaces an existing file without a question and puts the name of a folder's first
/// file in place of the proposed one, so the application asks itself. Nothing is replaced that the salesman
/// has not confirmed by its name.
class FileChooser : public QObject, public FileDialogs {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool forSaving READ forSaving NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool atTop READ atTop NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString replacing READ replacing NOTIFY changed)
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(RowModel *entries READ entries CONSTANT)
public:
    FileChooser();
    ~FileChooser() override;

    /// The one that the window shows.
    static FileChooser &shared();

    QString rootFolder() const override;
    void askWhereToSave(const QString &proposedName, PathHandler chosen) override;
    void askForPicture(PathHandler chosen) override;

    bool isOpen() const { return bool(m_chosen); }
    bool forSaving() const { return m_forSaving; }
    QString heading() const;
    QString folder() const { return QDir::toNativeSeparators(m_folder.absolutePath()); }
    bool atTop() const { return m_folder.isRoot(); }
    QString name() const { return m_name; }
    void setName(const QString &name);
    /// The file that would be replaced, while the salesman is asked about it; empty otherwise.
    QString replacing() const { return m_replacing; }
    QString refusal() const { return m_refusal; }
    RowModel *entries() { return &m_entries; }

    /// A folder is entered; a file is taken as the picture, or its name is offered for saving.
    Q_INVOKABLE void openEntry(int row);
    Q_INVOKABLE void up();
    Q_INVOKABLE void save();
    Q_INVOKABLE void confirmReplacing();
    /// The cancel button and the device's back action: first the question, then the pop-up.
    Q_INVOKABLE void dismiss();
    /// Closes it without an answer.
    void cancel();

signals:
    void changed();

private:
    void open(bool forSaving, const QDir &folder, PathHandler chosen);
    void enter(const QDir &folder);
    void finish(const QString &path);

    PathHandler m_chosen;
    bool m_forSaving = false;
    QDir m_folder;
    QString m_name;
    QString m_replacing;
    QString m_refusal;
    RowModel m_entries;
};
