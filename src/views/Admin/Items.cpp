/*
 * Edits items with their price, bar code, category and picture, and lists them from ItemFacts, a
 * copy that keepItemsCurrent() brings up to date with Item. A save runs from save() through the
 * editor's transaction, which calls insert() or update(), to stored(). There the saved rows go
 * into the list in place, provided that Item's revisions show no other change since it was listed;
 * otherwise the whole list is read again. m_isRecounted tells stored() whether the cached filters
 * must be rebuilt.
 */
#include "Items.h"

#include "Codes.h"
#include "Database.h"
#include "FileDialogs.h"
#include "ItemFacts.h"
#include "ItemFilters.h"
#include "Messages.h"
#include "Numbers.h"

#include <QPointer>

#include <cmath>

Items::Items()
{
    connect(&m_viewfinder, &Viewfinder::taken, this, &Items::usePicture);
}

QString Items::path() const
{
    // A picture held as bytes must not be converted to text and taken for an address.
    return m_picture.typeId() == QMetaType::QString ? m_picture.toString() : QString();
}

void Items::browse()
{
    // The answer may come after the editor is gone; the QPointer is null by then.
    FileDialogs::instance().askForPicture([editor = QPointer(this)](const QString &path) {
        if (editor)
            editor->usePicture(QUrl::fromLocalFile(path));
    });
}

void Items::clearPicture()
{
    m_picture.clear();
    emit detailsChanged();
}

void Items::save()
{
    if (m_price.trimmed().isEmpty() || std::isnan(typedNumber(m_price)))
        Messages::showFailure(tr("السعر يجب أن يكون رقماً."));
    else if (isNew() && m_categories.currentRow() < 0)
        Messages::showFailure(tr("اختر فئة للصنف أولاً."));
    else {
        // Taken before the write, so that this save's own change is not mistaken for another
        // writer's.
        m_revisionBeforeSave = database().revision({"Item"});
        // A save that set this but failed to commit never reached stored(), which clears it.
        m_isRecounted = false;
        RecordEditor::save();
    }
}

void Items::activate()
{
    tryRead([this] { m_categories.setRows(database().rows("SELECT Code, Name FROM Categories")); });
    // Preselects a category for new items. load() leaves the choice alone for an empty row, so the
    // next new item starts with the category last chosen.
    m_categories.setCurrentRow(0);
    RecordEditor::activate();
}

Rows Items::read() const
{
    keepItemsCurrent(database());
    // Noted before the rows are read: a change in between then shows as a differing revision and
    // leads to a full reading.
    m_listedRevision = database().revision({"Item"});
    return database().rows(
        "SELECT ItemRow, ItemCode AS Code, ItemName AS Name FROM ItemFacts ORDER BY ItemRow");
}

void Items::load(const Row &listed)
{
    if (listed.isEmpty()) {
        m_price = "0";
        m_barCode = "";
        m_picture.clear();
    } else {
        // Several rows may carry the same code; the form shows the one with the highest rowid. If
        // none is left, value(0) gives an empty row.
        const Row item = database()
                             .rows("SELECT * FROM Item WHERE ItemCode = ? ORDER BY rowid DESC LIMIT 1",
                                   {listed.value("Code")})
                             .value(0);
        m_price = item.text("Price");
        m_barCode = item.text("BarCode");
        m_picture = item.value("Picture");
        // An item whose Active is null counts as on.
        m_isOn = item.isNull("Active") || item.number("Active") != 0;
        m_categories.choose("Code", item.number("Category"));
    }
    emit detailsChanged();
}

// Scanners and the company read Western digits.
QString Items::barCode() const
{
    return westernDigits(m_barCode);
}

// The statement names no columns, so its values must follow the table's column order. The bound
// list follows the order in which the placeholders first appear; repeated ones, such as :code in
// three columns, are given once.
void Items::insert() const
{
    database().execute(R"(
        INSERT INTO Item VALUES (:code, :name, :price, '', :picture, :category, :active, 1, 0, :code, 0, 0, :none, 0, 0, 0,
            0, :barCode, 0, 0, 0, 0, 0, 0, :category, :none, :none, :none, :none, :none, 0, 0, 0, 0, 0, :code))",
                       {m_code, m_name, typedNumber(m_price), m_picture, m_categories.current().value("Code"),
                        m_isOn, NoParentMark, barCode()});
    database().insert("SalesManItemTarget", {1, m_code, 0, 0, 0, 0, 0, 0, 0, 0});
    m_isRecounted = true;
}

// Changes every row that has the code. The category is written separately, and only where it
// differs; IS NOT also treats null as different. If no row's category changed, the count is 0 and
// the filter cache is left alone.
void Items::update() const
{
    // Item has no index, and its rows lie among their pictures: its copy finds them.
    keepItemsCurrent(database());
    database().execute(
        "UPDATE Item SET Active = ?, ItemName = ?, Price = ?, ItemDescription = '', Picture = ?, "
        "BarCode = ?, Unit = 1 WHERE rowid IN (SELECT ItemRow FROM ItemFacts WHERE ItemCode = ?)",
        {m_isOn, m_name, typedNumber(m_price), m_picture, barCode(), m_code});
    // An item that stays in its category keeps its place in the category tree.
    m_isRecounted =
        m_categories.currentRow() >= 0 &&
        database().execute("UPDATE Item SET Category = :category, Parent1 = :category "
                           "WHERE rowid IN (SELECT ItemRow FROM ItemFacts WHERE ItemCode = :code) "
                           "AND Category IS NOT :category",
                           {m_categories.current().value("Code"), m_code}) > 0;
}

void Items::usePicture(const QUrl &file)
{
    m_picture = file.toString();
    emit detailsChanged();
}

bool Items::relistSaved()
{
    Database &db = database();
    // Something else changed Item after the list was made, so patching single rows could leave
    // others outdated.
    if (m_revisionBeforeSave != m_listedRevision)
        return false;
    keepItemsCurrent(db);
    const Rows &listed = this->listed();
    // New rows are recognised by their number: if the list ends at ItemRow 40, the query takes
    // those above 40. An empty list starts from 0.
    const QVariant after = listed.isEmpty() ? QVariant(0) : listed.last().value("ItemRow");
    const Rows saved = db.rows(
        QStringLiteral(
            "SELECT ItemRow, ItemCode AS Code, ItemName AS Name FROM ItemFacts WHERE %1 ORDER BY ItemRow")
            .arg(isNew() ? "ItemRow > ?" : "ItemCode = ?"),
        {isNew() ? after : QVariant(m_code)});
    // The new row did not land after the last one listed, so its place is unknown here.
    if (isNew() && saved.isEmpty())
        return false;
    for (const Row &row : saved) {
        if (isNew()) {
            rows()->append(row);
            continue;
        }
        // The list is in the order of ItemRow.
        const auto found =
            std::ranges::lower_bound(listed, row.number("ItemRow"), {},
                                     [](const Row &listedRow) { return listedRow.number("ItemRow"); });
        // lower_bound gives the first row not below the number sought: for 7 in a list of 5 and 9
        // it gives 9, which is not the row to replace.
        if (found == listed.end() || found->number("ItemRow") != row.number("ItemRow"))
            return false;
        rows()->setRow(static_cast<int>(found - listed.begin()), row);
    }
    // Now includes this save, so the next one can again be listed in place.
    m_listedRevision = db.revision({"Item"});
    return true;
}

void Items::stored()
{
    // Reading all the items again would take longer than the save itself.
    bool isListed = false;
    tryRead([&] { isListed = relistSaved(); });
    // Also reached when relistSaved() ended in a database error.
    if (!isListed)
        reload();
    if (std::exchange(m_isRecounted, false))
        tryRead([] { cacheItemFilters(database()); });
}
