// Recording that collected cash was handed in.
#pragma once

#include "RowsView.h"

class Deposit : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DepositScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool done MEMBER m_done NOTIFY outcomeChanged)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY outcomeChanged)
public:
    Deposit();

    /// Marks every receipt with a ticked line, its cheques included.
    Q_INVOKABLE void deposit();
    Q_INVOKABLE void leave();

signals:
    void outcomeChanged();

protected:
    Rows read() const override;

private:
    bool m_done = false;
    QString m_error;
};
