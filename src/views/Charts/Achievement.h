// What the stored documents hold of each item. Neither their type, their day nor their status matters.
#pragma once

#include <QString>

class Database;

/// What is summed, and of which lines.
enum class Achieved {
    /// Quantity and bonus, of the documents of the main warehouse.
    QuantityWithBonus,
    /// Quantity alone, of the documents of the main warehouse.
    Quantity,
    /// Quantity times price, of the documents of the main warehouse.
    Value,
    /// Quantity times price, of every line.
    ValueOfAll,
};

/// A TEMP table of {ItemCode, Collect}, indexed by ItemCode, made again when the documents have changed:
/// the reports are opened again and again, and summing every line takes longer than the rest of a report.
QString achievedPerItem(Database &db, Achieved achieved);

/// Makes the next of the tables that the reports show first, if the documents have left it out of date;
/// false when none is.
bool prepareAchievements(Database &db);
