/*
 * Lists items along a tree of categories. m_path runs from the top level to the open category; the
 * model shows the children of its last entry or, at a leaf, the leaf alone. The items are listed
 * before the path moves, so a failed listing leaves the level as it was.
 */
#include "ListView.h"

#include "Database.h"
#include "Messages.h"

namespace {

constexpr int defaultColumns = 2;
constexpr int topLevelParent = -1;

} // namespace

void ListView::activate()
{
    Edit = Order::Ord.edit;
    ItemEntryScreen::activate();
}

void ListView::readSameForEveryDocument()
{
    ItemEntryScreen::readSameForEveryDocument();
    readColumns("ListViewCount", defaultColumns);
}

void ListView::display(ItemQuery query, Listing listing)
{
    query.withLastPrice = listing == Listing::Search;
    query.withDeleted = Edit && listing != Listing::Manufacturer;
    const Rows found = listTiles(query);
    // A category without items of its own keeps the earlier tiles; any other listing shows its
    // empty result.
    if (!found.isEmpty() || listing != Listing::Category)
        showTiles(found, query);
    if (listing == Listing::Letter)
        Refill();
}

void ListView::showAll()
{
    if (list({.balance = ItemQuery::NoBalance}, Listing::Category))
        showWorkArea();
}

// With A, then leaf B open, another tap on B first drops it from the path, so it is queried at
// depth 1 again and the path does not grow to A, B, B.
void ListView::chooseCategory(int row)
{
    // A category shown alone is still at its own depth, however often it is tapped.
    Rows path = m_showsLeaf ? m_path.first(m_path.size() - 1) : m_path;
    const Row category = categories()->at(row);
    if (!list(ItemQuery::below(category.value("Code"), path.size()), Listing::Category))
        return;
    showWorkArea();
    fillSubCateg(path << category);
}

void ListView::upOneLevel()
{
    if (!m_path.isEmpty())
        fillSubCateg(m_path.first(m_path.size() - 1));
}

void ListView::fillSubCateg(const Rows &path)
{
    try {
        const Rows children = database().rows("SELECT Code, Name FROM Categories WHERE Parent = ?",
                                              {path.isEmpty() ? topLevelParent : path.last().value("Code")});
        // Changed only after the read has succeeded, so path and drawn categories stay in step.
        m_path = path;
        m_showsLeaf = children.isEmpty() && !path.isEmpty();
        // In place: a letter shows the top level again, which is mostly the one already drawn.
        categories()->refill(m_showsLeaf ? path.last(1) : children);
        categories()->setCurrentRow(m_showsLeaf ? 0 : -1);
        emit levelChanged();
    } catch (const DatabaseError &error) {
        Messages::showFailure(tr("تعذّرت قراءة الفئات."), error.message());
    }
}
