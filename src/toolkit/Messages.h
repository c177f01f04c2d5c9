// The short message shown over whatever screen is up. It outlives the screen that caused it.
#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Messages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool isFailure READ isFailure NOTIFY changed)
public:
    Messages();
    ~Messages() override;

    static void showSuccess(const QString &text);
    /// `detail` is the technical cause, for whoever the salesman calls.
    static void showFailure(const QString &text, const QString &detail = {});
    /// Takes the message away before its time.
    static void clear();

    /// Empty while nothing is shown.
    QString text() const { return m_text; }
    QString detail() const { return m_detail; }
    bool isFailure() const { return m_isFailure; }

signals:
    void changed();

private:
    void show(const QString &text, const QString &detail, bool isFailure);

    static inline Messages *s_instance = nullptr;
    QString m_text;
    QString m_detail;
    bool m_isFailure = false;
    QTimer m_hide;
};
