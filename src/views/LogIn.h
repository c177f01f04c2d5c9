// The start screen, passed once per process: its button gets the database ready.
#pragma once

#include "View.h"

class LogIn : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogInScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString report MEMBER m_report NOTIFY reportChanged)
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY reportChanged)
public:
    Q_INVOKABLE void start();

signals:
    void reportChanged();

private:
    QString m_report;
    bool m_failed = false;
};
