/*
 * Empties the shared lists and path, and gives up this hold on the database.
 */
#include "Connection.h"

void Connection::reset()
{
    Connection.clear();
    sqlConnection.reset();
    Categories.clear();
    Mani.clear();
    Litems.clear();
    StaticLoged = false;
    AllowOrders = false;
    ActiveIndex = CardEntry;
}
