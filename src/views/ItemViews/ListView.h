// Entry on the tile list: the category tree level by level, and a quantity in the second unit.
#pragma once

#include "ItemEntryScreen.h"

class ListView : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int clicks READ Clicks NOTIFY levelChanged)
public:
    /// Its frame asks before the document is left.
    ListView() : ItemEntryScreen(true) { exits()->setAsksBeforeLeaving(false); }

    /// How many levels the salesman has gone down.
    int Clicks() const { return static_cast<int>(m_path.size()); }

    void showAll() override;
    void chooseCategory(int row) override;
    Q_INVOKABLE void upOneLevel();
    /// Back to the top level.
    Q_INVOKABLE void Refill() { fillSubCateg({}); }

signals:
    void levelChanged();

protected:
    void activate() override;
    void readSameForEveryDocument() override;
    void fillCategories() override { Refill(); }
    void display(ItemQuery query, Listing listing) override;

private:
    /// Shows the children of the path's last category, or that category alone when it has none.
    void fillSubCateg(const Rows &path);

    /// The categories tapped on the way down.
    Rows m_path;
    bool m_showsLeaf = false;
    /// A stored document is being changed, and may hold items that were deleted since.
    bool Edit = false;
};
