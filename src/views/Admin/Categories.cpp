/*
 * Supplies the record editor with the statements that list, add and rename categories.
 */
#include "Categories.h"

#include "Codes.h"
#include "Database.h"
#include "ItemFilters.h"

Rows Categories::read() const
{
    return database().rows("SELECT Code, Name FROM Categories");
}

void Categories::insert() const
{
    constexpr int parentColumns = 7;
    // Seven marks follow the code and name, one for each parent column, making nine values.
    database().insert("Categories", Values{m_code, m_name} + Values(parentColumns, NoParentMark));
}

void Categories::update() const
{
    database().execute("UPDATE Categories SET Name = ? WHERE Code = ?", {m_name, m_code});
}

void Categories::stored()
{
    RecordEditor::stored();
    tryRead([] { cacheItemFilters(database()); });
}
