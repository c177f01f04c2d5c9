/*
 * Works out which goods of the stored documents have not yet been reported, and keeps a register
 * of what has been. Each document has one text row in ItemQTY that holds its key and, per item,
 * the quantity and bonus reported so far. unreportedStock() compares these rows with
 * StockTransactions and returns the XML together with the register changes it implies, but writes
 * nothing. Until registerReported() stores those changes, the next report contains the same goods
 * again. forgetReported() removes a document's entry so that its code can start afresh.
 */
#include "StockRegister.h"

#include "Codes.h"
#include "Numbers.h"
#include "Tables.h"
#include "XmlText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

struct Goods {
    double quantity = 0;
    double bonus = 0;
};

/// An item's goods, in the order in which the document first holds each item.
using ItemGoods = QList<std::pair<double, Goods>>;

// `lines` keeps the rows as stored, for a first report; `items` holds the same goods summed by
// item, for comparison with the register.
struct StoredDocument {
    QString type;
    int code = 0;
    QList<Row> lines;
    ItemGoods items;
};

QString keyOf(const QString &type, int code)
{
    // The closing colon keeps the key of code 1 from being a prefix of that of code 12, which
    // forgetReported() relies on when it matches by prefix.
    return QStringLiteral("%1 %2:").arg(type).arg(code);
}

double zeroIfUnset(double number)
{
    // A single NaN would turn the whole sum into NaN, and every comparison with it would be false.
    return std::isnan(number) ? 0 : number;
}

// Adds the item with zero goods if it is missing. The returned reference holds only until the next
// call, which may grow the list and move its entries.
Goods &goodsOf(ItemGoods &items, double item)
{
    for (auto &[code, goods] : items) {
        if (code == item)
            return goods;
    }
    return items.emplaceBack(item, Goods{}).second;
}

QString registerText(const QString &key, const ItemGoods &items)
{
    // Item 12 with quantity 3 and bonus 1, then item 15 with quantity 2, give the key followed by
    // "12=3+1;15=2+0". parsedGoods() reads this format back, so the two must change together.
    QStringList entries;
    for (const auto &[code, goods] : items)
        entries << QStringLiteral("%1=%2+%3")
                       .arg(numberText(code), numberText(goods.quantity), numberText(goods.bonus));
    return key + entries.join(';');
}

ItemGoods parsedGoods(QStringView entries)
{
    ItemGoods items;
    for (QStringView entry : entries.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(u'='), plus = entry.indexOf(u'+', equals);
        // Entries without both separators are skipped; if an item appears twice, the later entry
        // replaces the earlier.
        if (equals < 0 || plus < 0)
            continue;
        goodsOf(items, zeroIfUnset(toNumber(entry.first(equals)))) = {
            zeroIfUnset(toNumber(entry.sliced(equals + 1, plus - equals - 1))),
            zeroIfUnset(toNumber(entry.sliced(plus + 1)))};
    }
    return items;
}

struct Register {
    /// By keyOf(): the row's text and the goods that it holds.
    QHash<QString, std::pair<QString, ItemGoods>> documents;
    // Order codes from rows that hold a bare integer: they say that an order was reported, but not
    // with which goods.
    QSet<qint64> oldOrders;
};

Register readRegister(Database &db)
{
    Register reported;
    // One column holds both kinds of row, and typeof() tells them apart. Text without a colon, or
    // with nothing before it, is ignored.
    db.forEach("SELECT Code, typeof(Code) AS Kind FROM ItemQTY", {}, [&](const Row &row) {
        const QString text = row.text("Code");
        const qsizetype colon = text.indexOf(u':');
        if (row.text("Kind") == u"integer")
            reported.oldOrders.insert(row.value("Code").toLongLong());
        else if (colon > 0)
            reported.documents.insert(text.first(colon + 1),
                                      {text, parsedGoods(QStringView(text).sliced(colon + 1))});
    });
    return reported;
}

QList<StoredDocument> storedDocuments(Database &db)
{
    QList<StoredDocument> documents;
    QHash<QString, qsizetype> places;
    // The pieces in a line's boxes go out of stock with its quantity, and are reported within it.
    db.forEach(QStringLiteral("SELECT Code, Type, ItemCode, %1 AS QTY, Bonos FROM StockTransactions "
                              "WHERE Code IS NOT NULL ORDER BY rowid")
                   .arg(wholeQuantity),
               {}, [&](const Row &line) {
                   const QString type = line.text("Type");
                   const int code = line.integer("Code");
                   const QString key = keyOf(type, code);
                   auto place = places.constFind(key);
                   if (place == places.cend()) {
                       // Stores an index, not a pointer, because appending documents may move
                       // those already in the list.
                       place = places.insert(key, documents.size());
                       documents.append({type, code});
                   }
                   StoredDocument &document = documents[*place];
                   document.lines.append(line);
                   Goods &goods = goodsOf(document.items, line.number("ItemCode"));
                   // Lines of the same item add up here, and an unset quantity or bonus counts as
                   // 0.
                   goods.quantity = denoised(goods.quantity + zeroIfUnset(line.number("QTY")));
                   goods.bonus = denoised(goods.bonus + zeroIfUnset(line.number("Bonos")));
               });
    return documents;
}

QString itemElement(const QString &code, const QString &quantity, const QString &bonus)
{
    return QStringLiteral("<Item><Code>%1</Code><QTY>%2</QTY><Bounce>%3</Bounce><InOut>-1</InOut>"
                          "<Eqiv>1</Eqiv></Item>")
        .arg(xmlText(code), xmlText(quantity), xmlText(bonus));
}

} // namespace

StockReport unreportedStock(Database &db)
{
    const Register reported = readRegister(db);
    StockReport report{" <Header>"};
    for (const StoredDocument &document : storedDocuments(db)) {
        const QString key = keyOf(document.type, document.code);
        // 0 means that no bare order code has to be registered for this document.
        const int orderCode = document.type == DocumentType::Order ? document.code : 0;
        const auto row = reported.documents.constFind(key);
        if (row == reported.documents.cend()) {
            // An order that an older version registered has its lines as they stand reported.
            if (orderCode == 0 || !reported.oldOrders.contains(orderCode)) {
                for (const Row &line : document.lines) {
                    report.document +=
                        itemElement(valueText(line.value("ItemCode")), valueText(line.value("QTY")),
                                    valueText(line.value("Bonos")));
                }
            }
            // Recorded even when the lines were left out as already reported, so that later
            // changes to such an order have amounts to be compared with.
            report.changes.append({QVariant(), registerText(key, document.items), orderCode});
            continue;
        }

        // The pieces that the document takes beyond those reported of it; what it takes less is not taken
        // back. Quantity and bonus are one stock: a line of 5 that becomes 3 and 2 of bonus takes no more.
        ItemGoods after = row->second;
        for (const auto &[item, goods] : document.items) {
            Goods &registered = goodsOf(after, item);
            // With 5+0 registered and 2+4 stored, 1 piece is beyond. The bonus grew by 4 but is
            // capped at that 1, so the element carries quantity 0 and bonus 1, and the register
            // moves to 5+1.
            const double beyond =
                denoised(goods.quantity + goods.bonus - registered.quantity - registered.bonus);
            // The register keeps the higher amount: a line that drops from 5 to 3 and later
            // returns to 5 is not reported a second time.
            if (beyond <= 0)
                continue;
            const double bonus = std::clamp(denoised(goods.bonus - registered.bonus), 0.0, beyond);
            const double quantity = denoised(beyond - bonus);
            report.document += itemElement(numberText(item), numberText(quantity), numberText(bonus));
            registered = {denoised(registered.quantity + quantity), denoised(registered.bonus + bonus)};
        }
        // Items no longer in the document stay in `after` with their reported goods, so putting
        // them back reports nothing new.
        if (const QString text = registerText(key, after); text != row->first)
            report.changes.append({row->first, text, orderCode});
    }
    report.document += "</Header>";
    return report;
}

void registerReported(Database &db, const StockReport &report)
{
    db.transaction([&] {
        // The register is read again because it may have changed since the report was made.
        const Register now = readRegister(db);
        Statement insert = db.prepare("INSERT INTO ItemQTY VALUES (?)");
        for (const StockReport::Change &change : report.changes) {
            const QString key = change.after.first(change.after.indexOf(u':') + 1);
            const auto row = now.documents.constFind(key);
            const QVariant before = row == now.documents.cend() ? QVariant() : QVariant(row->first);
            // A change applies only if the row is still as the report found it, or still absent.
            // Storing the same report twice therefore adds nothing the second time.
            if (before != change.before)
                continue;
            if (before.isNull())
                insert.execute({change.after});
            else
                db.execute("UPDATE ItemQTY SET Code = ? WHERE Code = ?", {change.after, before});
            // Orders also get the bare integer row, unless one is there already.
            if (change.orderCode != 0 && !now.oldOrders.contains(change.orderCode))
                insert.execute({change.orderCode});
        }
    });
}

void forgetReported(Database &db, const QString &type, int code)
{
    const QString key = keyOf(type, code);
    // Comparing a prefix by substr() takes the type literally, whereas LIKE would treat % and _ in
    // it as wildcards.
    db.execute("DELETE FROM ItemQTY WHERE substr(Code, 1, length(?)) = ?", {key, key});
    // The bare code has to go as well: with only the text row deleted, unreportedStock() would
    // take a new order under this code as already reported and leave out its lines.
    if (type == DocumentType::Order)
        db.execute("DELETE FROM ItemQTY WHERE Code = ?", {code});
}
