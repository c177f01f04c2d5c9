// The file has no index, and most columns of Item lie behind its picture. So whatever looks items up reads
// indexed TEMP tables: the copy of Item follows its writes row by row, and the others are made again when
// what they were made from has changed.
#pragma once

#include "Database.h"

/// Keeps a TEMP table of the query's rows, indexed by ItemCode. `version` is whatever its content depends on.
void keepCurrent(Database &db, const QString &table, const QVariantList &version, const QString &select,
                 const Values &values = {});

/// The rows of ItemFacts that the item lists show: the salesman's items that are not deleted.
inline constexpr const char *listedItems = "Assigned AND Active <> -1";

/// Call before reading ItemFacts: Item without its picture, with ItemRow (the rowid in Item) and Assigned.
/// Its own rowids do not follow Item's order: order by ItemRow.
void keepItemsCurrent(Database &db);

/// Does a short slice of the reading that the first list after a start or a download would otherwise wait
/// for. Says whether there is more to do.
bool prepareItemLists(Database &db);
