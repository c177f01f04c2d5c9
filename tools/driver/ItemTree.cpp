#include "ItemTree.h"

#include <QColor>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

constexpr qreal touchTarget = 48;
constexpr qreal slack = 1;

QRectF sceneRect(const QQuickItem *item)
{
    // A label is as large as its text, which may overflow it; a text box is not.
    return item->mapRectToScene(item->inherits("QQuickText") ? item->boundingRect()
                                                             : QRectF({}, item->size()));
}

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField");
}

const QQuickItem *enclosing(const QQuickItem *item, const char *type)
{
    do
        item = item->parentItem();
    while (item && !item->inherits(type));
    return item;
}

/// A list parks the delegates that it will use again, and leaves them visible.
bool isParked(const QQuickItem *item)
{
    QQuickItem *list = item->parentItem()->parentItem();
    if (!list || !list->inherits("QQuickItemView") || !item->property("index").isValid())
        return false;
    QQuickItem *live = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, live),
                              Q_ARG(int, item->property("index").toInt()));
    return live != item;
}

QString describe(const QQuickItem *item)
{
    return QStringLiteral("%1 \"%2\"").arg(item->objectName(), item->property("text").toString());
}

bool isWithin(const QQuickItem *item, const QRectF &room)
{
    return room.adjusted(-slack, -slack, slack, slack).contains(sceneRect(item));
}

QRectF unclippedArea(const QQuickItem *item)
{
    QRectF area(QPointF(), item->window()->size());
    for (const QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            area &= sceneRect(outer);
    }
    return area;
}

/// Whatever does not scroll must be whole, and inside the card or button that holds it.
bool spillsOver(const QQuickItem *item)
{
    if (enclosing(item, "QQuickFlickable"))
        return false;
    const QQuickItem *holder = enclosing(item, "QQuickControl");
    return !isWithin(item, unclippedArea(item)) || (holder && !isWithin(item, sceneRect(holder)));
}

qsizetype wordCount(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    qsizetype words = 0;
    for (auto match = word.globalMatch(text); match.hasNext(); match.next())
        ++words;
    return words;
}

/// A text of digits with at most one word, such as "آخر 11.25", counts as a number, in a list as elsewhere.
bool isNumber(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return text.contains(digit) && wordCount(text) <= 1;
}

/// An amount, quantity or code is shown whole, and so is a button's caption; names may give way. A caption
/// has at most four words, where a name on a button, such as the customer's, has more.
bool isCutNumberOrCaption(const QQuickItem *item)
{
    if (!item->property("truncated").toBool())
        return false;
    const QString text = item->property("text").toString();
    constexpr qsizetype longestCaption = 4;
    // The rows of a list are buttons too, whose text is a name.
    const QQuickItem *button = enclosing(item, "QQuickAbstractButton");
    const bool isCaption = button && button->property("text").toString() == text &&
                           !enclosing(button, "QQuickItemView") && wordCount(text) <= longestCaption;
    return isCaption || isNumber(text);
}

/// The nearest card, cell, control or row of a list around the item.
const QQuickItem *enclosingBox(const QQuickItem *item)
{
    for (const QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        const QQuickItem *list = outer->parentItem() ? outer->parentItem()->parentItem() : nullptr;
        const bool isRow = list && list->inherits("QQuickItemView");
        if (isRow || outer->inherits("QQuickRectangle") || outer->inherits("QQuickControl"))
            return outer->width() > 0 ? outer : nullptr;
    }
    return nullptr;
}

/// A number that runs past its own width, or past the box that holds it, into what stands beside it: neither
/// elided nor clipped, it still cannot be read. Lists are no exception.
bool overflowsItsBox(const QQuickItem *item)
{
    if (!isNumber(item->property("text").toString()))
        return false;
    const qreal textWidth = item->property("contentWidth").toReal();
    if (item->property("wrapMode").toInt() == 0 && textWidth > item->width() + slack)
        return true;
    const QQuickItem *box = enclosingBox(item);
    if (!box)
        return false;
    const QRectF text = sceneRect(item), room = sceneRect(box);
    return text.left() < room.left() - slack || text.right() > room.right() + slack;
}

/// Under an opaque rectangle that is drawn after it and holds the whole of it, as a first page over the work
/// area that it covers.
bool isCovered(const QQuickItem *child, const QList<QQuickItem *> &siblings)
{
    const qsizetype place = siblings.indexOf(child);
    const QRectF area(child->position(), child->size());
    for (qsizetype other = 0; other < siblings.size(); ++other) {
        const QQuickItem *cover = siblings[other];
        const bool drawnAfter = cover->z() > child->z() || (cover->z() == child->z() && other > place);
        if (drawnAfter && cover->isVisible() && cover->opacity() == 1 && cover->inherits("QQuickRectangle") &&
            cover->property("color").value<QColor>().alpha() == 255 &&
            QRectF(cover->position(), cover->size()).contains(area))
            return true;
    }
    return false;
}

} // namespace

QList<QQuickItem *> visibleItems(QQuickItem *root)
{
    QList<QQuickItem *> items{root};
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QList<QQuickItem *> children = items[i]->childItems();
        for (QQuickItem *child : children) {
            if (child->isVisible() && !isParked(child) && !isCovered(child, children))
                items.append(child);
        }
    }
    return items;
}

QQuickItem *topPopup(const QQuickWindow &window)
{
    QQuickItem *top = nullptr;
    for (const QQuickItem *layer : window.contentItem()->childItems()) {
        for (QQuickItem *item : layer->childItems()) {
            if (item->isVisible() && item->inherits("QQuickPopupItem"))
                top = item;
        }
    }
    return top;
}

QRectF drawnRect(const QQuickItem *item)
{
    return item->mapRectToScene({{}, item->size()}) & unclippedArea(item);
}

QStringList layoutFaults(const QQuickWindow &window)
{
    QQuickItem *popup = topPopup(window);
    QStringList faults;
    QList<const QQuickItem *> controls;
    for (const QQuickItem *item : visibleItems(popup ? popup : window.contentItem())) {
        const bool isLabel = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        if ((isLabel || isControl(item)) && spillsOver(item))
            faults.append(describe(item) + " is cut off");
        if (isLabel && isCutNumberOrCaption(item))
            faults.append(describe(item) + " is truncated");
        else if (isLabel && overflowsItsBox(item))
            faults.append(describe(item) + " overflows its box");
        if (!isControl(item))
            continue;

        if (item->width() < touchTarget - slack || item->height() < touchTarget - slack)
            faults.append(describe(item) + " is too small to touch");
        const QRectF area = drawnRect(item).adjusted(slack, slack, -slack, -slack);
        for (const QQuickItem *other : std::as_const(controls)) {
            if (area.isValid() && !other->isAncestorOf(item) && area.intersects(drawnRect(other)))
                faults.append(describe(item) + " overlaps " + describe(other));
        }
        controls.append(item);
    }
    return faults;
}
