// The rows of a list or grid, and which of them is chosen.
#pragma once

#include "Row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)
public:
    /// What a delegate can read of a row. It is worked out only for the rows that are drawn.
    struct Role {
        /// The column's text, NULL as nothing, under its name in QML's case: ItemCode is itemCode, QTY is
        /// qty.
        Role(const char *column);
        /// The column's number as `format` writes it, such as cutText.
        Role(const char *column, QString (*format)(double));
        Role(const char *name, std::function<QVariant(const Row &)> read);

        QByteArray name;
        std::function<QVariant(const Row &)> read;
    };

    RowModel(std::initializer_list<Role> roles);

    const Rows &rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    /// An empty row for a position that the list does not have.
    Row at(int row) const { return m_rows.value(row); }

    /// Replaces the list; nothing is chosen afterwards.
    void setRows(Rows rows);
    /// The same, but the drawn rows take the new ones in place instead of being made anew: for lists that are
    /// refilled at a keystroke. Says so with refilled(), on which the view goes back to the top.
    void refill(Rows rows);
    void clear() { setRows({}); }
    /// These three keep the list's scroll position and the other rows' delegates.
    void setRow(int row, const Row &values);
    void append(const Row &values);
    void remove(int row);
    /// Has the drawn rows read their roles again, for roles that depend on more than the row.
    void refresh();
    /// Until the list is first filled, its views draw this many blank rows, which nothing else counts: a page
    /// that shows them later makes its delegates ahead, and the first refill takes them in place.
    Q_INVOKABLE void drawAhead(int blanks);

    /// -1 when nothing is chosen.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    /// Chooses the first row that holds this number in the column; nothing when there is none.
    void choose(const char *column, double number);
    Row current() const { return at(m_currentRow); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void currentRowChanged();
    void refilled();

private:
    bool has(int row) const { return row >= 0 && row < count(); }
    /// The rows that the views draw: the list's own, or the blanks drawn ahead.
    int drawn() const { return m_rows.isEmpty() ? m_blanks : count(); }
    void dropBlanks();
    /// Other rows under the finger that has just tapped one make its next tap there a second tap.
    void noteReplacement(const Rows &rows) const;

    std::vector<Role> m_roles;
    Rows m_rows;
    int m_currentRow = -1;
    int m_blanks = 0;
};
