#include "DayDocuments.h"

#include "Database.h"
#include "DocumentHost.h"
#include "StoredDocuments.h"

DayDocuments::DayDocuments(QString type, Names names)
    : RowsView(
          {"Code",
           {"Name",
            [names](const Row &row) { return row.text(names == StoredNames ? "CustName" : "CurrentName"); }},
           "Dat",
           {"Total", documentTotalText},
           "Remarks"}),
      m_type(std::move(type))
{
}

void DayDocuments::step(int days)
{
    m_day.addDays(days);
    reload();
}

void DayDocuments::choose(int row)
{
    if (auto *browser = hostAs<DocumentHost>())
        browser->showDocument(rows()->at(row).integer("Code"), m_type);
}

Rows DayDocuments::read() const
{
    return documentsOfDay(database(), m_type, m_day.text(), Units::First);
}
