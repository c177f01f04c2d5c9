#include "RowsView.h"

#include "CustomerHost.h"
#include "Messages.h"
#include "Numbers.h"
#include "Uploader.h"

RowsView::RowsView(std::initializer_list<RowModel::Role> roles) : m_rows(roles)
{
    connect(&Uploader::instance(), &Uploader::finished, this, [this] {
        if (isActive())
            refresh();
    });
}

void RowsView::toggle(int row)
{
    Row values = m_rows.at(row);
    values.set("Checked", !isTicked(values));
    m_rows.setRow(row, values);
}

namespace {

QVariantList besideTick(Row row)
{
    row.set("Checked", {});
    return row.values();
}

} // namespace

void RowsView::reload()
{
    // A row that is still listed keeps its tick: an upload's answer that reloads the list is no choice of the
    // salesman's.
    QList<QVariantList> ticked;
    for (const Row &row : m_rows.rows()) {
        if (isTicked(row))
            ticked.append(besideTick(row));
    }
    Rows rows;
    // An empty list would say that there is nothing, such as no order waiting to be sent.
    if (!tryRead([&] { rows = read(); }))
        return Messages::showFailure(tr("تعذّرت قراءة هذه القائمة من الجهاز، فقد لا تكون كاملة."));
    if (!ticked.isEmpty()) {
        for (Row &row : rows) {
            if (ticked.removeOne(besideTick(row)))
                row.set("Checked", true);
        }
    }
    m_rows.setRows(std::move(rows));
}

double RowsView::dashboardCustomer() const
{
    const auto *dashboard = hostAs<CustomerHost>();
    return dashboard ? dashboard->customerCode() : unsetNumber;
}
