/*
 * Lists one day's documents of the type given by the subclass. Turning the day only moves m_day;
 * its changed signal then reloads the rows, and read() queries with the new day. A chosen row is
 * handed to the DocumentHost, if there is one, by code and type.
 */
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
    // The list is always that of the day shown, however the day was turned.
    connect(&m_day, &DayPicker::changed, this, [this] {
        if (isActive())
            reload();
    });
}

void DayDocuments::step(int days)
{
    m_day.addDays(days);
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
