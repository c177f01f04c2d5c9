// One entry of an icon menu.
#pragma once

#include "Row.h"

struct DashCust {
    /// The icon's path, which the toolkit's icon table resolves.
    QString IMG;
    QString TXT;
    /// What choosing the entry does.
    int Code = 0;

    Row toRow() const { return {{"IMG", IMG}, {"TXT", TXT}, {"Code", Code}}; }
};
