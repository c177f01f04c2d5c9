// The state that every screen shares for the life of the process. None of it is saved.
#pragma once

#include "Letters.h"
#include "Row.h"

#include <memory>

class Database;

namespace Connection {

/// The way of entering items that was chosen last.
enum EntryMode { CardEntry = 0, ListEntry = 1, GridEntry = 2, OffersEntry = 3, CountEntry = 4 };

/// Full path of Vendaro.db.
inline QString Connection;
/// The one connection on that file; screens reach it through database().
inline std::shared_ptr<Database> sqlConnection;

/// {Code, Name, Cnt} of the categories that hold listed items, Cnt counting those (cacheItemFilters).
inline Rows Categories;
/// {Code, Name, Logo, Cnt} of the manufacturers, likewise.
inline Rows Mani;
inline QList<Letters> Litems;

/// The start screen has been passed.
inline bool StaticLoged = false;
/// The customer list or the route has been shown, so documents may be started.
inline bool AllowOrders = false;
inline int ActiveIndex = CardEntry;

/// Puts everything back as a new process has it.
void reset();

} // namespace Connection
