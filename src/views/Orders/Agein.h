// The customer's debt by age.
#pragma once

#include "RowsView.h"

class Agein : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    Agein();

protected:
    Rows read() const override;
};
