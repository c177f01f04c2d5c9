// Filling the cached category and manufacturer lists that the item-entry screens filter by.
#pragma once

class Database;

enum class CountedItems { Assortment, All };

/// Replaces Connection::Categories and Connection::Mani.
void cacheItemFilters(Database &db, CountedItems counted);

/// As cacheItemFilters, at the first keepItemFiltersCounted() after it: a start shows its first screen
/// without waiting for the copy of Item, which lies behind its pictures.
void cacheItemFiltersLater(CountedItems counted);
/// What a reader of Connection::Categories or Connection::Mani calls first.
void keepItemFiltersCounted(Database &db);

/// Fills them again as they were last filled, after an editor changed an item or a category.
void refreshItemFilters(Database &db);
