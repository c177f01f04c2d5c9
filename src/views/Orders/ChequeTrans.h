// The customer's cheques, as the server lists them.
#pragma once

#include "RowsView.h"

class ChequeTrans : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    ChequeTrans();

protected:
    Rows read() const override;
};
