// The assortment as pictures, to be browsed without a customer. It enters nothing.
#pragma once

#include "ItemEntryScreen.h"

class Cataloge : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(CatalogeScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    /// It leaves without asking: it enters nothing.
    Cataloge() { exits()->setAsksBeforeLeaving(false); }

    /// Only notes the item for the stock query.
    void chooseItem(int row) override;
    void zoomItem(int row) override;

protected:
    void readSameForEveryDocument() override;
};
