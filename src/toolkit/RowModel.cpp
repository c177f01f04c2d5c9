/*
 * Feeds rows to views, which see the list's own rows or, while it is empty, a number of blanks.
 * m_blanks is non-zero only while m_rows is empty, and changes in the number of drawn rows run
 * between begin and end calls, so drawn() matches what the views were told. setRows() and refill()
 * both drop the choice and consult TapGuard, then differ in how far the views keep their
 * delegates.
 */
#include "RowModel.h"

#include "TapGuard.h"

#include <cctype>

namespace {

/// QML property names start in lower case: "WName" is "wName", "QTY1" is "qty1", "MAXBalance" is
/// "maxBalance".
QByteArray qmlName(const QByteArray &column)
{
    qsizetype capitals = 0;
    while (capitals < column.size() && std::isupper(column[capitals]))
        ++capitals;
    // In "WName" two capitals are counted and one is given back, as the N starts a word;
    // "ItemCode" has just one, which must still be lowered.
    if (capitals > 1 && capitals < column.size() && std::islower(column[capitals]))
        --capitals;
    return column.first(capitals).toLower() + column.sliced(capitals);
}

} // namespace

// The lambda keeps the pointer, not a copy, so the column name must outlive the role, as a literal
// does.
RowModel::Role::Role(const char *column) : Role(column, [column](const Row &row) { return row.text(column); })
{
}

RowModel::Role::Role(const char *column, QString (*format)(double))
    : Role(column, [column, format](const Row &row) { return format(row.number(column)); })
{
}

RowModel::Role::Role(const char *name, std::function<QVariant(const Row &)> read)
    : name(qmlName(name)), read(std::move(read))
{
}

RowModel::RowModel(std::initializer_list<Role> roles) : m_roles(roles) {}

void RowModel::setRows(Rows rows)
{
    setCurrentRow(-1);
    // Compares with the old rows, so it must run before they are replaced.
    noteReplacement(rows);
    // The same rows again, as a screen's layout made ahead has them: its delegates stay, and read them anew.
    if (m_blanks == 0 && !rows.isEmpty() && rows == m_rows)
        return refresh();
    beginResetModel();
    m_blanks = 0;
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

void RowModel::refill(Rows rows)
{
    setCurrentRow(-1);
    noteReplacement(rows);
    const int counted = count();
    // Eight blanks refilled with three rows: rows 3 to 7 are removed, 0 to 2 are announced as
    // changed, and the count goes from 0 to 3.
    const int before = drawn();
    const int after = static_cast<int>(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_blanks = 0;
        m_rows = std::move(rows);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_blanks = 0;
        m_rows = std::move(rows);
        endInsertRows();
    } else {
        m_blanks = 0;
        m_rows = std::move(rows);
    }
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    if (after != counted)
        emit countChanged();
    emit refilled();
}

void RowModel::noteReplacement(const Rows &rows) const
{
    if (TapGuard::wasTapped(this) && rows != m_rows)
        TapGuard::screenChanged();
}

void RowModel::drawAhead(int blanks)
{
    if (!m_rows.isEmpty() || blanks == m_blanks)
        return;
    beginResetModel();
    m_blanks = blanks;
    endResetModel();
}

void RowModel::dropBlanks()
{
    if (!m_rows.isEmpty() || m_blanks == 0)
        return;
    beginRemoveRows({}, 0, m_blanks - 1);
    m_blanks = 0;
    endRemoveRows();
}

void RowModel::setRow(int row, const Row &values)
{
    if (!has(row))
        return;
    m_rows[row] = values;
    emit dataChanged(index(row), index(row));
}

void RowModel::append(const Row &values)
{
    // Blanks must go first: once a row is held, drawn() no longer counts them, and the views would
    // not have been told.
    dropBlanks();
    beginInsertRows({}, count(), count());
    m_rows.append(values);
    endInsertRows();
    emit countChanged();
}

void RowModel::remove(int row)
{
    if (!has(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // With row 4 chosen, removing row 2 moves the choice to 3, removing 4 clears it, and removing
    // 6 leaves it.
    if (row <= m_currentRow)
        setCurrentRow(row == m_currentRow ? -1 : m_currentRow - 1);
    emit countChanged();
}

void RowModel::refresh()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void RowModel::setCurrentRow(int row)
{
    if (!has(row))
        row = -1;
    if (std::exchange(m_currentRow, row) != row)
        emit currentRowChanged();
}

void RowModel::choose(const char *column, double number)
{
    const auto found =
        std::ranges::find(rows(), number, [column](const Row &row) { return row.number(column); });
    // Without a match this is count(), which setCurrentRow() turns into -1.
    setCurrentRow(static_cast<int>(found - rows().begin()));
}

int RowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : drawn();
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    // A role below Qt::UserRole wraps to a huge number and fails the range check.
    const auto position = static_cast<size_t>(role - Qt::UserRole);
    if (index.row() < 0 || index.row() >= drawn() || position >= m_roles.size())
        return {};
    return m_roles[position].read(at(index.row()));
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // The numbers follow the order of m_roles, which data() relies on.
    for (const Role &role : m_roles)
        names.insert(Qt::UserRole + static_cast<int>(names.size()), role.name);
    return names;
}
