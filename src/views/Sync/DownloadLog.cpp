/*
 * Keeps log lines newest first and tells attached views about each insertion or reset.
 */
#include "DownloadLog.h"

void DownloadLog::add(const QStringList &lines)
{
    // Without lines, the last row below would be -1, an invalid range.
    if (lines.isEmpty())
        return;
    beginInsertRows({}, 0, static_cast<int>(lines.size()) - 1);
    // Prepending reverses the batch: adding "a", "b" puts "b" in row 0.
    for (const QString &line : lines)
        m_lines.prepend(line);
    endInsertRows();
}

void DownloadLog::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QString DownloadLog::text() const
{
    return m_lines.isEmpty() ? QString() : m_lines.join(" \n") + " \n";
}

int DownloadLog::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant DownloadLog::data(const QModelIndex &index, int role) const
{
    return role == Qt::DisplayRole ? m_lines.value(index.row()) : QVariant();
}
