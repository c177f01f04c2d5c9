// Short roads through the application that tests and the tour share.
#pragma once

#include "Driver.h"

/// Opens a visit to the first customer of the list.
inline void visitFirstCustomer(Driver &app)
{
    app.tap("OpenCustomerView");
    app.tap("Lst/0");
}

/// Taps the entry of the dashboard's menu that has this caption.
inline void chooseFromMenu(Driver &app, const QString &caption)
{
    app.tap(QStringLiteral("LstItems/%1").arg(app.column("LstItems", "txt").indexOf(caption)));
}
