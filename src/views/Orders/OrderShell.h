// The open document as three tabs: cart, checkout and remarks. `Order` itself names the document's holder.
#pragma once

#include "DocumentExit.h"
#include "Order.h"
#include "TabbedNavigator.h"

class OrderShell : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderShellScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString salesType READ salesType NOTIFY activated)
    Q_PROPERTY(TabbedNavigator *tabs READ tabs CONSTANT)
    Q_PROPERTY(DocumentExit *documentExit READ documentExit CONSTANT)
public:
    OrderShell();

    QString salesType() const;
    TabbedNavigator *tabs() { return &m_tabs; }
    DocumentExit *documentExit() { return &m_documentExit; }

signals:
    void activated();

protected:
    void activate() override;

private:
    /// The shell is left by popping it.
    struct Exit : DocumentExit {
        using DocumentExit::DocumentExit;
        void leave() override
        {
            Order::Ord.left = true;
            static_cast<View *>(parent())->goBack();
        }
    };

    void hidePaneActionBar();

    TabbedNavigator m_tabs;
    Exit m_documentExit{this};
};
