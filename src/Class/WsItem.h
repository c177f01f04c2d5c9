// An entry of the download's work lists. Lists that are shown use Row.
#pragma once

#include <QString>

struct WsItem {
    QString Code;
    /// The publish status that the server gave the entry.
    int Psts = 0;
};
