// A screen or pane that is one read-only list, read anew each time it is shown.
#pragma once

#include "RowModel.h"
#include "View.h"

class RowsView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
public:
    RowModel *rows() { return &m_rows; }

    /// For a list whose rows carry the tick Checked.
    Q_INVOKABLE void toggle(int row);

protected:
    static bool isTicked(const Row &row) { return row.value("Checked").toBool(); }

    /// A shown list is read again when an upload's answer has changed what it lists.
    RowsView(std::initializer_list<RowModel::Role> roles);

    virtual Rows read() const = 0;
    const Rows &listed() const { return m_rows.rows(); }
    /// A failed read leaves the list as it was, and says so.
    void reload();
    /// The code of the dashboard's customer; unset when the view stands on no dashboard.
    double dashboardCustomer() const;

    /// After an upload's answer, while the list is shown.
    virtual void refresh() { reload(); }
    void activate() override { reload(); }
    void deactivate() override { m_rows.clear(); }

private:
    RowModel m_rows;
};
