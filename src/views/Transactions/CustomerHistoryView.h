// The stored documents of the dashboard's customer.
#pragma once

#include "RowsView.h"

class CustomerHistoryView : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerHistoryScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    CustomerHistoryView();

    Q_INVOKABLE void choose(int row);

protected:
    Rows read() const override;

private:
    QString type() const;
};
