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
    /// The open document's; its screen says when it is shown, since it may have been made before the
    /// document.
    Q_PROPERTY(QString customer READ customer NOTIFY documentChanged)
    Q_PROPERTY(QString documentName READ documentName NOTIFY documentChanged)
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

signals:
    void documentChanged();

private:
    void push(ScreenId screen) { m_screen->navigator()->push(screen); }

    View *m_screen;
};
