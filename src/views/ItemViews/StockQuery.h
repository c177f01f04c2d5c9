// The pop-up that asks the server for the stock of one item. StockPopup draws it.
#pragma once

#include "Callout.h"

class StockQuery : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString itemName MEMBER m_itemName NOTIFY changed)
    Q_PROPERTY(QString answer MEMBER m_answer NOTIFY changed)
    Q_PROPERTY(bool isBusy MEMBER m_busy NOTIFY changed)
    Q_PROPERTY(bool isAnswered MEMBER m_answered NOTIFY changed)
public:
    using Callout::Callout;

    void getItemQTY(double, const QString &) {}

signals:
    void changed();

private:
    QString m_itemName;
    QString m_answer = "0";
    bool m_busy = false;
    bool m_answered = false;
};
