// A pocket calculator with whole-number operands and one pending operation, as the dashboard's pane.
#pragma once

#include "View.h"

class View8 : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalculatorPane)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString display MEMBER m_display NOTIFY changed)
    Q_PROPERTY(QString operation MEMBER cur_oper NOTIFY changed)
public:
    Q_INVOKABLE void append_number(const QString &digit);
    Q_INVOKABLE void do_operation(const QString &sign);
    Q_INVOKABLE void display_result();
    Q_INVOKABLE void delete_number();
    Q_INVOKABLE void clear_number();

signals:
    void changed();

private:
    double operand() const;

    QString m_display;
    QString cur_oper;
    double a = 0;
};
