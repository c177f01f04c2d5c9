// Whether one of a screen's pop-ups is open. CalloutPopup draws it.
#pragma once

#include "View.h"

class Callout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    explicit Callout(View *owner) : QObject(owner) {}

    bool isOpen() const { return m_openedAs != 0; }
    bool openedAfter(const Callout &other) const { return m_openedAs > other.m_openedAs; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    /// Closes it the way its cancel button and the device's back action do.
    Q_INVOKABLE virtual void dismiss() { close(); }
    /// The back action would leave its screen for `next`: a callout that asks first opens, and says that it
    /// did.
    virtual bool asksBeforeLeaving(const View &next)
    {
        Q_UNUSED(next)
        return false;
    }

signals:
    void isOpenChanged();

private:
    quint64 m_openedAs = 0;
};
