#include "Cataloge.h"

namespace {

constexpr int defaultColumns = 3;

} // namespace

void Cataloge::activate()
{
    ItemEntryScreen::activate();
    readColumns("CatalogLisyView", defaultColumns);
}

void Cataloge::prepare()
{
    ItemEntryScreen::prepare();
    readColumns("CatalogLisyView", defaultColumns);
}

void Cataloge::chooseItem(int row)
{
    setCurrentItem(items()->at(row));
}

void Cataloge::zoomItem(int row)
{
    chooseItem(row);
    ItemEntryScreen::zoomItem(row);
}
