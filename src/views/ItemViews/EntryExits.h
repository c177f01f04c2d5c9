// The ways from an entry screen to the other screens of the open document.
#pragma once

#include "DocumentExit.h"
#include "Navigator.h"
#include "Order.h"
#include "Screen.h"

/// EntryFrame draws it.
class EntryExits : public DocumentExit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString customer READ customer CONSTANT)
    Q_PROPERTY(QString documentName READ documentName CONSTANT)
public:
    explicit EntryExits(View *owner) : DocumentExit(owner), m_screen(owner) {}

    QString customer() const { return Order::Ord.Hdr.CustName; }
    QString documentName() const;

    Q_INVOKABLE void openCards() { push(Screen::ItemView); }
    Q_INVOKABLE void openList() { push(Screen::ListViewTab); }
    Q_INVOKABLE void openGrid() { push(Screen::gridView); }
    Q_INVOKABLE void openCart() { push(Screen::CartView); }
    Q_INVOKABLE void openCheckout() { push(Screen::ChecoutView); }
    Q_INVOKABLE void openBonusPolicies() { push(Screen::BonosePolicies); }

private:
    void push(ScreenId screen) { m_screen->navigator()->push(screen); }

    View *m_screen;
};
