// The step before every question about the server's stock: reporting the lines that it has not seen.
#pragma once

#include "Service.h"

/// Reports go one at a time, whichever screen sends them, so that no order is reported twice. An answered
/// report registers what it held in ItemQTY even when `context` is gone; the handlers then do not run.
/// `service` must live as long as `context`.
void reportStock(Service &service, QObject *context, const std::function<void()> &onTaken,
                 const std::function<void()> &onFault);
