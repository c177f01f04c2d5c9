// An entry of a picker or a work list. Lists that are only shown use Row.
#pragma once

#include <QString>

struct WsItem {
    QString Code;
    QString Name;
    QString URL;
    /// The publish status that the server gave the entry.
    int Psts = 0;
};
