/*
 * Makes a tapped item current without entering anything; zooming does the same first, so the
 * enlarged item is also the current one.
 */
#include "Cataloge.h"

namespace {

constexpr int defaultColumns = 3;

} // namespace

void Cataloge::readSameForEveryDocument()
{
    ItemEntryScreen::readSameForEveryDocument();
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
