// The access code in front of the device settings.
#pragma once

#include "View.h"

class Password : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(PasswordScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString code MEMBER m_code NOTIFY codeChanged)
public:
    Q_INVOKABLE void key(const QString &digit);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void enter();
    Q_INVOKABLE void compact();

signals:
    void codeChanged();

private:
    QString m_code;
};
