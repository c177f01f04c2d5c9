/*
 * Finds items by filter, letter, search or sort, shows them as tiles, and turns what is entered in
 * the panel into lines of Order::Ord. The listing methods go through list() to the virtual
 * display(), which a variant may override. A chosen tile loads the panel through displayItem(). A
 * finished entry comes back to enterLine(), which writes the line, checks the stock and then
 * brings panel, tiles and footer up to date. Quantities on the tiles are read from Order::Ord as
 * they are drawn, so they need no copy of their own.
 */
#include "ItemEntryScreen.h"

#include "Connection.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "ItemFilters.h"
#include "PictureProvider.h"

#include <cmath>

namespace {

constexpr qsizetype shortestSearch = 3;

// Null means that the item has no line. The pointer leads into Order::Ord.Stock, so it must not be
// kept once lines are added or removed.
const StockTrans *lineOf(const Row &item)
{
    const qsizetype position = findEntryLine(Order::Ord, item.number("ItemCode"));
    return position < 0 ? nullptr : &Order::Ord.Stock.at(position);
}

/// Tiles read the document itself, so a reused tile cannot keep another item's values.
RowModel::Role lineRole(const char *name, double StockTrans::*field)
{
    return {name, [field](const Row &item) {
                const StockTrans *line = lineOf(item);
                return numberText(line ? line->*field : 0);
            }};
}

// The line's price goes before the list's, so a price changed in the panel shows on the tile too.
QVariant tilePrice(const Row &item)
{
    const StockTrans *line = lineOf(item);
    return numberText(line ? line->Price : item.number("Price"));
}

QVariant logo(const Row &manufacturer)
{
    return PictureProvider::address(PictureProvider::ManufacturerLogo, manufacturer.value("Code"));
}

} // namespace

ItemEntryScreen::ItemEntryScreen(bool hasSecondUnit)
    : m_items{"ItemCode",
              "ItemName",
              "Serial",
              {"Balance", computedText},
              {"Picture", itemPicture},
              {"Price", tilePrice},
              {"LastPrice", [this](const Row &item) { return tileLastPrice(item); }},
              lineRole("Qty", &StockTrans::QTY),
              lineRole("Bonos", &StockTrans::Bonos),
              lineRole("Unit2", &StockTrans::QTY1)},
      m_manufacturers{"Code", "Name", "Cnt", {"Logo", logo}}, m_hasSecondUnit(hasSecondUnit)
{
    connect(&m_panel, &EntryPanel::entered, this, &ItemEntryScreen::enterLine);
}

void ItemEntryScreen::activate()
{
    // Code 1 without a name is also the state of a newly made screen. The item chosen for the
    // previous document is forgotten here, together with the panel and the search text.
    setCurrentItem({{"ItemCode", 1}});
    m_panel.clear();
    setSearchText({});
    m_onFirstPage = opensOnFirstPage();
    emit onFirstPageChanged();
    m_coversPrices = false;
    emit coversPricesChanged();
    UpdateData();
    // Only here: a screen made ahead at the start screen would count them on a connection that its button
    // replaces.
    tryRead([] { keepItemFiltersCounted(database()); });
    readSameForEveryDocument();
    emit m_exits.documentChanged();

    // Locked first, so that prices stay locked when the permission cannot be read.
    m_panel.setAllowPrices(false);
    tryRead([this] { m_panel.setAllowPrices(mayModifyPrices(database())); });
}

void ItemEntryScreen::readSameForEveryDocument()
{
    fillCategories();
    m_manufacturers.setRows(Connection::Mani);
    Rows strip;
    for (const Letters &letter : std::as_const(Connection::Litems))
        strip.append({{"LetterName", letter.LetterName}});
    m_letters.setRows(strip);
}

void ItemEntryScreen::fillCategories()
{
    m_categories.setRows(Connection::Categories);
}

void ItemEntryScreen::deactivate()
{
    // The filters are filled again by activate(), the item tiles only by the next listing.
    for (RowModel *model : {&m_items, &m_categories, &m_manufacturers, &m_letters})
        model->clear();
}

void ItemEntryScreen::readColumns(const char *setting, int defaultCount)
{
    // A failed read leaves 0, which ends in the default just as a stored count below 1 does.
    int count = 0;
    tryRead([&] { count = displaySettings(database()).integer(setting); });
    m_columns = count < 1 ? defaultCount : count;
    emit columnsChanged();
}

void ItemEntryScreen::showAll()
{
    if (list({.balance = ItemQuery::LocalStock}, Listing::Category))
        showWorkArea();
}

void ItemEntryScreen::chooseCategory(int row)
{
    if (!list(ItemQuery::SeachAll(m_categories.at(row).value("Code")), Listing::Category))
        return;
    showWorkArea();
    // Marked last, because list() takes the mark off all the filters. A failed listing returns
    // before this and leaves the work area and the marks as they were.
    m_categories.setCurrentRow(row);
}

void ItemEntryScreen::chooseManufacturer(int row)
{
    if (!list(ItemQuery::ofManufacturer(m_manufacturers.at(row).value("Code")), Listing::Manufacturer))
        return;
    showWorkArea();
    m_manufacturers.setCurrentRow(row);
}

void ItemEntryScreen::chooseLetter(int row)
{
    const QString letter = m_letters.at(row).text("LetterName");
    // "#" lists no items but fills the strip anew, and "*" runs the query with its defaults. Any
    // other letter becomes a pattern: here "A" gives "A%", the names that begin with it.
    if (letter == u"#")
        return FillLetters();
    if (!list(letter == u"*" ? ItemQuery() : ItemQuery::nameLike(letterPattern(letter)), Listing::Letter))
        return;
    showWorkArea();
    m_letters.setCurrentRow(row);
}

void ItemEntryScreen::FillLetters()
{
    Rows strip;
    for (const QChar letter :
         QStringView(u"#*1234567890أبتثجحخدذرزسشصضطظعغفقكلمنهويABCDEFGHIJKLMNOPQRSTUWXYZ1234567890*#"))
        strip.append({{"LetterName", QString(letter)}});
    m_letters.setRows(strip);
}

void ItemEntryScreen::Seacrh(const QString &text)
{
    // The text is kept even when it is too short to search. From three characters on it may stand
    // anywhere: "abc" looks for "%abc%".
    setSearchText(text);
    if (text.size() >= shortestSearch)
        list(ItemQuery::SearchLikeItemNameItemCode('%' + text + '%'), Listing::Search);
}

void ItemEntryScreen::sortByName(bool descending)
{
    sort(descending ? ItemQuery::ByNameDescending : ItemQuery::ByName);
}

void ItemEntryScreen::sortByCode(bool descending)
{
    sort(descending ? ItemQuery::ByCodeDescending : ItemQuery::ByCode);
}

void ItemEntryScreen::sort(ItemQuery::Order order)
{
    // The query carries nothing but the order, so a category, letter or search chosen before no
    // longer narrows the list.
    list({.order = order}, Listing::Sort);
    m_sortMenu.close();
}

void ItemEntryScreen::showWorkArea()
{
    // Signals only when the first page was really showing, so it can be called after every
    // listing.
    if (std::exchange(m_onFirstPage, false))
        emit onFirstPageChanged();
}

void ItemEntryScreen::setSearchText(const QString &text)
{
    m_searchText = text;
    emit searchTextChanged();
}

bool ItemEntryScreen::list(const ItemQuery &query, Listing listing)
{
    // display() may throw; tryRead() turns that into false, on which the callers leave their
    // filter unmarked.
    if (!tryRead([&] { database().reading([&] { display(query, listing); }); }))
        return false;
    for (RowModel *filter : {&m_categories, &m_manufacturers, &m_letters})
        filter->setCurrentRow(-1);
    return true;
}

void ItemEntryScreen::display(ItemQuery query, Listing)
{
    showTiles(listTiles(query), query);
}

Rows ItemEntryScreen::listTiles(const ItemQuery &query) const
{
    // A list may hold thousands of rows, of which a dozen are drawn. A tile shows no stock: the entry panel
    // reads the chosen item's own. Its last price is read as it is drawn.
    return ::listTiles(database(), query);
}

void ItemEntryScreen::showTiles(Rows rows, const ItemQuery &query)
{
    // Set before the refill, since tiles drawn from the new rows ask tileLastPrice(), which reads
    // it.
    m_tilesShowLastPrice = query.withLastPrice;
    m_items.refill(std::move(rows));
}

QVariant ItemEntryScreen::tileLastPrice(const Row &item) const
{
    if (!m_tilesShowLastPrice || item.isNull("ItemCode"))
        return QString();
    try {
        // Empty unless it tells the salesman something.
        const double last = lastPriceOf(database(), item, Order::Ord.Hdr);
        // With a list price of 12, a last price of 12 or 0 leaves the tile empty, and one of 11 is
        // shown.
        return last == 0 || last == item.number("Price") ? QString() : numberText(last);
    } catch (const DatabaseError &error) {
        // The error has to end here: the role is read while a tile is drawn, with no tryRead()
        // around it.
        qWarning().noquote() << "The last price could not be read:" << error.message();
        return QString();
    }
}

void ItemEntryScreen::chooseItem(int row)
{
    // Tapping the current tile again must not load the panel anew over what is being entered.
    if (row == m_items.currentRow())
        return;
    m_items.setCurrentRow(row);
    // The new tile is already marked, so after a failed read the panel is emptied; otherwise an
    // entry would still go to the previous item.
    if (!tryRead([this] { displayItem(m_items.current()); }))
        m_panel.clear();
}

void ItemEntryScreen::setCurrentItem(const Row &row)
{
    Code = row.number("ItemCode");
    m_currentName = row.text("ItemName");
}

void ItemEntryScreen::displayItem(const Row &row)
{
    // Read again: not every list's rows carry the last price.
    displayItem(row, findItem(database(), row.number("ItemCode"), Order::Ord.Hdr));
}

void ItemEntryScreen::displayItem(const Row &row, const Row &item)
{
    // Must come first, as it sets the Code that the values below take. The code comes from the
    // row, while name, price and serial come from the item.
    setCurrentItem(row);
    StockTrans values{.ItemCode = Code,
                      .ItemName = item.text("ItemName"),
                      .QTY = 0,
                      .Price = proposedPrice(item),
                      .Serial = item.integer("Serial")};
    // A box size that is NaN is passed over, and Equivalance keeps its default.
    if (m_hasSecondUnit && !std::isnan(item.number("Box")))
        values.Equivalance = item.number("Box");

    // An item already in the document is shown with its line's values in place of the proposed
    // ones, so an entry continues that line.
    if (const StockTrans *line = lineOf(row)) {
        values.QTY = line->QTY;
        values.Bonos = line->Bonos;
        values.Price = line->Price;
        values.Remarks = line->Remarks;
        values.Serial = showsSerialOfLine() ? line->Serial : values.Serial;
        // Boxes stay part of the line on every screen. A line from another screen knows no box size, and can
        // still be given boxes here.
        values.QTY1 = line->QTY1;
        // The line's own box size wins over the item's, unless it is 0.
        if (line->Equivalance != 0)
            values.Equivalance = line->Equivalance;
    }
    // Code 0 is no item's.
    if (Code == 0)
        m_panel.clear();
    else
        m_panel.show(values, isOutOfStock(item));
}

double ItemEntryScreen::proposedPrice(const Row &item) const
{
    return ::proposedPrice(item);
}

void ItemEntryScreen::enterLine()
{
    StockTrans entry = m_panel.entry();
    // Cut before the document sees them, so the line is made from numbers of two decimals.
    for (double StockTrans::*number :
         {&StockTrans::QTY, &StockTrans::Bonos, &StockTrans::Price, &StockTrans::QTY1})
        entry.*number = cut2(entry.*number);
    // The stock is the item's own, whatever list its tile came from and whether or not a tile is chosen.
    double stock = 0;
    // The order matters, as each condition guards the next. The entry is written first; the stock
    // is read only for a document that checks it; and if that read fails, the line stands
    // unrefused. With a stock of 5, a quantity of 4 and a bonus of 2 make 6 and are refused.
    const bool refused =
        ::enterLine(Order::Ord, entry) && checksStock(Order::Ord.Hdr) &&
        tryRead([&] { stock = stockForEntry(database(), entry.ItemCode, Order::Ord); }) &&
        !CheQTY(Order::Ord.Hdr, stock, Order::Ord.Stock.at(findEntryLine(Order::Ord, entry.ItemCode)));
    if (refused)
        refuseLine(Order::Ord, entry.ItemCode);

    // What the line holds now, cut and checked; nothing once it is gone.
    if (const qsizetype position = findEntryLine(Order::Ord, entry.ItemCode); position >= 0) {
        entry = Order::Ord.Stock.at(position);
    } else {
        // A line removed by its own entry leaves the typed remark in the panel; a refusal wipes
        // it.
        entry.QTY = entry.Bonos = entry.QTY1 = 0;
        entry.Remarks = refused ? "" : entry.Remarks;
    }
    // Not show(): the item is the same, and its name and box size must stay.
    m_panel.showNumbers(entry);
    if (refused)
        m_panel.stockWarning()->open();
    UpdateData();
}

void ItemEntryScreen::UpdateData()
{
    // The list is not queried again; the tiles only read their values anew from the changed
    // document.
    m_items.refresh();
    m_panel.setTotal(shownTotal());
}

double ItemEntryScreen::shownTotal() const
{
    return cut2(orderTotal(Order::Ord));
}

void ItemEntryScreen::zoomItem(int row)
{
    m_zoom.show(m_items.at(row));
}

void ItemEntryScreen::askStock()
{
    m_stockQuery.getItemQTY(Code, m_currentName);
}
