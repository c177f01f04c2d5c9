// The full-screen pop-up in which the child items of one item are entered. CalloutCompPopup draws it.
#pragma once

#include "Callout.h"
#include "Navigator.h"

class CalloutComp : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(Navigator *viewNav READ viewNav CONSTANT)
public:
    explicit CalloutComp(View *owner);

    Navigator *viewNav() { return &m_viewNav; }

    /// A pop-up of the child screen goes first.
    void dismiss() override;

    /// The parent item's code. Set it before opening.
    QString ItemCode;

private:
    Navigator m_viewNav;
};
