// Filling the cached category and manufacturer lists that the item-entry screens filter by.
#pragma once

class Database;

/// Replaces Connection::Categories and Connection::Mani. Each counts the items that its list shows.
void cacheItemFilters(Database &db);

/// As cacheItemFilters, at the first keepItemFiltersCounted() after it: a start shows its first screen
/// without waiting for the copy of Item, which lies behind its pictures.
void cacheItemFiltersLater();
/// What a reader of Connection::Categories or Connection::Mani calls first.
void keepItemFiltersCounted(Database &db);
