// From which quantity of an item how much is given free.
#pragma once

#include "RowsView.h"

class BonosePolicies : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    BonosePolicies();

protected:
    Rows read() const override;
};
