// The one design of the screens on which items are found and entered. Its defaults are the grid screen's.
#pragma once

#include "Assortment.h"
#include "EntryExits.h"
#include "EntryPanel.h"
#include "PictureZoom.h"
#include "RowModel.h"
#include "StockQuery.h"

class ItemEntryScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of screens")
    Q_PROPERTY(RowModel *items READ items CONSTANT)
    Q_PROPERTY(RowModel *categories READ categories CONSTANT)
    Q_PROPERTY(RowModel *manufacturers READ manufacturers CONSTANT)
    Q_PROPERTY(RowModel *letters READ letters CONSTANT)
    Q_PROPERTY(EntryPanel *panel READ panel CONSTANT)
    Q_PROPERTY(EntryExits *exits READ exits CONSTANT)
    Q_PROPERTY(Callout *sortMenu READ sortMenu CONSTANT)
    Q_PROPERTY(StockQuery *stockQuery READ stockQuery CONSTANT)
    Q_PROPERTY(PictureZoom *zoom READ zoom CONSTANT)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool onFirstPage MEMBER m_onFirstPage NOTIFY onFirstPageChanged)
    Q_PROPERTY(bool coversPrices MEMBER m_coversPrices NOTIFY coversPricesChanged)
    /// The number of tile columns that the settings ask for; 0 where as many as fit are shown.
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)
public:
    RowModel *items() { return &m_items; }
    RowModel *categories() { return &m_categories; }
    RowModel *manufacturers() { return &m_manufacturers; }
    RowModel *letters() { return &m_letters; }
    EntryPanel *panel() { return &m_panel; }
    EntryExits *exits() { return &m_exits; }
    Callout *sortMenu() { return &m_sortMenu; }
    StockQuery *stockQuery() { return &m_stockQuery; }
    PictureZoom *zoom() { return &m_zoom; }

    Q_INVOKABLE virtual void showAll();
    Q_INVOKABLE virtual void chooseCategory(int row);
    Q_INVOKABLE void chooseManufacturer(int row);
    Q_INVOKABLE virtual void chooseLetter(int row);
    /// Takes the search box's text, and searches from its third character on.
    Q_INVOKABLE void Seacrh(const QString &text);
    Q_INVOKABLE void sortByName(bool descending);
    Q_INVOKABLE void sortByCode(bool descending);
    Q_INVOKABLE void showWorkArea();

    Q_INVOKABLE virtual void chooseItem(int row);
    Q_INVOKABLE virtual void zoomItem(int row);
    Q_INVOKABLE void askStock();

signals:
    void searchTextChanged();
    void onFirstPageChanged();
    void coversPricesChanged();
    void columnsChanged();

protected:
    /// `hasSecondUnit`: the panel always offers the second unit, not only for a line that holds one.
    explicit ItemEntryScreen(bool hasSecondUnit = false);

    void prepare() override { readSameForEveryDocument(); }
    void activate() override;
    void deactivate() override;

    /// What a screen made ahead reads before its document: the categories, manufacturers and letters, and a
    /// variant's own settings.
    virtual void readSameForEveryDocument();
    virtual void fillCategories();

    enum class Listing { Category, Manufacturer, Letter, Search, Sort };
    /// Runs the query and shows its rows. May throw a DatabaseError.
    virtual void display(ItemQuery query, Listing listing);
    /// The names that a letter of the strip finds, as a LIKE pattern.
    virtual QString letterPattern(const QString &letter) const { return letter + '%'; }
    /// What the strip's "#" does.
    virtual void FillLetters();
    /// Whether it opens on the first page, or on its work area. Its layout may be made before it opens.
    virtual bool opensOnFirstPage() const { return true; }
    /// The price proposed for an item that has no line yet.
    virtual double proposedPrice(const Row &item) const;
    virtual bool isOutOfStock(const Row &item) const { return item.integer("OutofStock") == 1; }
    /// Whether the panel shows the serial of an existing line in place of the item's own.
    virtual bool showsSerialOfLine() const { return true; }
    /// The document's total as the footer shows it: cut to two decimals.
    virtual double shownTotal() const;

    /// The rows of a list for its tiles, which showTiles() shows. May throw a DatabaseError.
    Rows listTiles(const ItemQuery &query) const;
    void showTiles(Rows rows, const ItemQuery &query);
    /// Displays a list and forgets the filter chosen before. Says whether the statement succeeded.
    bool list(const ItemQuery &query, Listing listing);
    /// Makes the row the current item and loads the entry panel for it. May throw a DatabaseError.
    void displayItem(const Row &row);
    /// The same, for an item already read whole, with its stock and last price.
    void displayItem(const Row &row, const Row &item);
    void setSearchText(const QString &text);
    void setCurrentItem(const Row &row);
    /// Reads a column of Settings; a count below 1 stands for the default.
    void readColumns(const char *setting, int defaultCount);

private:
    void sort(ItemQuery::Order order);
    void enterLine();
    /// Brings the tiles and the footer up to date with the document.
    void UpdateData();
    QVariant tileLastPrice(const Row &item) const;

    RowModel m_items;
    RowModel m_categories{"Code", "Name", "Cnt", {"Logo", [](const Row &) { return QString(); }}};
    RowModel m_manufacturers;
    RowModel m_letters{"LetterName"};
    EntryPanel m_panel{this};
    EntryExits m_exits{this};
    Callout m_sortMenu{this};
    StockQuery m_stockQuery{this};
    PictureZoom m_zoom{this};

    bool m_hasSecondUnit;
    double Code = 1;
    QString m_currentName;
    QString m_searchText;
    bool m_onFirstPage = true;
    bool m_coversPrices = false;
    bool m_tilesShowLastPrice = false;
    int m_columns = 0;
};
