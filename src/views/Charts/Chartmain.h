// What was done with each customer today.
#pragma once

#include "RowsView.h"

class Chartmain : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    Chartmain();

protected:
    Rows read() const override;
};
