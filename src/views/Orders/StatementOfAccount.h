// The customer's account movements, as the server sent them.
#pragma once

#include "RowsView.h"

class StatementOfAccount : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    StatementOfAccount();

protected:
    Rows read() const override;
};
