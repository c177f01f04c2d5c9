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

void RowsView::reload()
{
    // An empty list would say that there is nothing, such as no order waiting to be sent.
    if (!tryRead([this] { m_rows.setRows(read()); }))
        Messages::showFailure(tr("تعذّرت قراءة هذه القائمة من الجهاز، فقد لا تكون كاملة."));
}

double RowsView::dashboardCustomer() const
{
    const auto *dashboard = hostAs<CustomerHost>();
    return dashboard ? dashboard->customerCode() : unsetNumber;
}
