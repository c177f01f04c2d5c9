// Entry of the child items of one parent, inside a CalloutComp.
#pragma once

#include "ItemEntryScreen.h"

class ChildItemView : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChildItemScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    /// Its pop-up host closes it; the document's question belongs to the screen under it.
    ChildItemView() { exits()->setAsksBeforeLeaving(false); }

protected:
    void activate() override;
    double proposedPrice(const Row &item) const override { return item.number("Price"); }
    bool isOutOfStock(const Row &) const override { return false; }
};
