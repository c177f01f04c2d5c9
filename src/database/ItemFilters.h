// Filling the cached category and manufacturer lists that the item-entry screens filter by.
#pragma once

class Database;

enum class CountedItems { Assortment, All };

/// Replaces Connection::Categories and Connection::Mani.
void cacheItemFilters(Database &db, CountedItems counted);

/// Fills them again as they were last filled, after an editor changed an item or a category.
void refreshItemFilters(Database &db);
