// How the account panes show a date that the server sent.
#pragma once

#include "RowModel.h"

/// The column without its time of day; the server's "no date" shows as nothing.
inline RowModel::Role serverDate(const char *column)
{
    return {column, [column](const Row &row) {
                const QString day = row.text(column).left(10);
                return day == u"01/01/1900" ? QString() : day;
            }};
}
