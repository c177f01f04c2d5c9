// The lines of the download's log, newest on top. As a list, only the lines in sight are ever laid out.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class DownloadLog : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
public:
    /// Oldest first.
    void add(const QStringList &lines);
    void clear();
    /// The whole log as one text.
    QString text() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "line"}}; }

private:
    QStringList m_lines;
};
