/*
 * Lists the customers in SalesManCustomers whose name or code contains the search text. Fill()
 * must store the text before reload(), because read() takes no argument and builds its pattern
 * from m_search.
 */
#include "addressBook.h"

#include "Database.h"
#include "Numbers.h"
#include "Screen.h"
#include "SearchText.h"

addressBook::addressBook() : RowsView({"Code", "Name", "Balance", "Telephone"}) {}

void addressBook::Fill(const QString &search)
{
    m_search = search;
    reload();
}

void addressBook::leave()
{
    push(Screen::VendaroHomeView);
}

// Name and search text are both brought to western digits, so that either way of writing a number
// matches. A search for 12 gives the pattern %12%.
Rows addressBook::read() const
{
    // Whatever warehouses the company lists now.
    return database().rows(QStringLiteral(R"(
        SELECT C.Code, C.Name, C.Balance, C.Telephone
        FROM Customers C
        WHERE C.Code IN (SELECT Customer FROM SalesManCustomers) AND (%1 LIKE :T1 OR C.Code LIKE :T1)
        ORDER BY C.Code)")
                               .arg(westernDigitsOf("C.Name")),
                           {"%" + westernDigits(m_search) + "%"});
}
