// The pop-up that asks the server for the stock of one item. StockPopup draws it.
#pragma once

#include "Callout.h"
#include "Service.h"

class StockQuery : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString itemName MEMBER m_itemName NOTIFY changed)
    Q_PROPERTY(QString answer MEMBER m_answer NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isAnswered READ isAnswered NOTIFY changed)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
public:
    using Callout::Callout;

    bool isBusy() const { return m_state == Waiting; }
    bool isAnswered() const { return m_state == Answered; }
    bool hasFailed() const { return m_state == Failed; }

    /// Opens the pop-up, reports the stored lines, and then asks about the item.
    void getItemQTY(double code, const QString &name);

signals:
    void changed();

private:
    enum State { Waiting, Answered, Failed };
    void show(State state, const QString &answer = "0");

    /// Made at the first question, with the address of then: most screens are left without one, and need not
    /// reach for the server.
    std::optional<Service> m_service;
    /// Replaced by each question, so that a late answer is not shown under another item's name.
    std::unique_ptr<QObject> m_question;
    QString m_itemName;
    QString m_answer;
    State m_state = Failed;
};
