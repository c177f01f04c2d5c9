// Every customer's debt by age, the largest old debt first.
#pragma once

#include "RowsView.h"

class AllAging : public RowsView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    AllAging();

protected:
    Rows read() const override;
};
