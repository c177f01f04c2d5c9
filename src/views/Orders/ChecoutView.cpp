/*
 * Finishes the open document in Order::Ord: shows its totals, collects signature, remarks,
 * warehouse and position, and then stores or deletes it. Each activation reads the discount, VAT
 * rate and warehouse again and compares the lines with those that were signed, because the cart
 * and entry screens change the same order. save() writes from a copy of the header and leaves the
 * screen only after the write succeeded. A stored count is not closed: its lines stay in memory
 * and go on as a new order.
 */
#include "ChecoutView.h"

#include "Assortment.h"
#include "Clock.h"
#include "Connection.h"
#include "CustomerRows.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "Documents.h"
#include "Messages.h"
#include "Order.h"
#include "Screen.h"
#include "TypedText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::chrono::milliseconds positionInterval{60000};

} // namespace

ChecoutView::~ChecoutView()
{
    // The position callback writes into this object, so a screen destroyed while still active has
    // to stop the updates here.
    if (isActive())
        Geolocation::instance().stop();
}

QString ChecoutView::customer() const
{
    return Order::Ord.Hdr.CustName;
}

QString ChecoutView::discount() const
{
    return numberText(m_discount);
}

QString ChecoutView::warehouse() const
{
    for (const Row &warehouse : m_warehouses.rows()) {
        if (warehouse.number("Code") == Order::Ord.Hdr.Warehouse2)
            return warehouse.text("Name");
    }
    // Without a matching row, as when the list could not be read, the bare code is shown.
    return numberText(Order::Ord.Hdr.Warehouse2);
}

QString ChecoutView::remarks() const
{
    return typedText(Order::Ord.Hdr.Remarks);
}

void ChecoutView::setCashDiscount(bool applied)
{
    m_cashDiscount = applied;
    showTotals();
}

void ChecoutView::setVatView(bool shown)
{
    m_vatView = shown;
    showTotals();
}

// The figure before VAT follows the total shown, with or without the discount.
void ChecoutView::showTotals()
{
    const double total = orderTotal(Order::Ord);
    // The discount is a percentage: with 5, a total of 200 is shown as 190.
    m_shownTotal =
        m_cashDiscount && hasDiscount() ? computedText(total - total * (m_discount / 100)) : cutText(total);
    // Computed back from the shown text, so that the two figures agree on screen. At 16 percent
    // VAT, a shown 116 gives 100.
    m_totalBeforeVat = computedText(toNumber(m_shownTotal) / (1 + m_vatPercent / 100));
    emit changed();
}

void ChecoutView::setRemarks(const QString &remarks)
{
    // The signal goes out only for a real change, so a text box that writes back the same text
    // starts no further round.
    if (std::exchange(Order::Ord.Hdr.Remarks, remarks) != remarks)
        emit remarksChanged();
}

void ChecoutView::openPhrases()
{
    tryRead([this] { m_phrases.setRows(database().rows("SELECT Name FROM Remarks")); });
    m_phrasePopup.open();
}

void ChecoutView::addPhrase(int row)
{
    setRemarks(remarks() + '\n' + m_phrases.at(row).text("Name"));
    m_phrasePopup.close();
}

void ChecoutView::replaceRemarks(const QString &remarks)
{
    setRemarks(remarks);
    m_freeTextPopup.close();
}

void ChecoutView::chooseWarehouse(int row)
{
    Order::Ord.Hdr.Warehouse2 = m_warehouses.at(row).number("Code");
    emit changed();
}

void ChecoutView::markWarehouse()
{
    const Rows &rows = m_warehouses.rows();
    const auto inForce = std::ranges::find_if(
        rows, [](const Row &warehouse) { return warehouse.number("Code") == Order::Ord.Hdr.Warehouse2; });
    // With -1 no row is marked, when the warehouse in force is not in the list.
    m_warehouses.setCurrentRow(inForce == rows.end() ? -1 : static_cast<int>(inForce - rows.begin()));
}

void ChecoutView::openEntry()
{
    push(Screen::ListViewTab);
}

void ChecoutView::openCart()
{
    push(Screen::CartView);
}

namespace {

/// What the customer signed for, in no order: the cart sorts the lines.
QString linesText(const OrderClass &order)
{
    QStringList texts;
    // A change to one of these six numbers, or a line added or removed, makes the text differ and
    // so costs the signature. A changed line remark does not.
    for (const StockTrans &line : storableLines(order)) {
        texts << QStringList{numberText(line.ItemCode), numberText(line.QTY),  numberText(line.Bonos),
                             numberText(line.Price),    numberText(line.QTY1), numberText(line.Equivalance)}
                     .join(':');
    }
    texts.sort();
    return texts.join(' ');
}

} // namespace

ChecoutView::ChecoutView()
{
    // A new signature answers the notice that the old one was cleared.
    connect(&m_signature, &Signature::changed, this, [this] {
        // While the document has no lines the notice stays, since a signature does not answer that
        // one.
        if (hasLines() && !m_signature.isEmpty() && !m_notice.isEmpty()) {
            m_notice.clear();
            emit changed();
        }
    });
}

bool ChecoutView::hasLines() const
{
    return !storableLines(Order::Ord).isEmpty();
}

void ChecoutView::readNotice(bool signatureCleared)
{
    // Missing lines come before a cleared signature: there is no use in asking for a new one while
    // nothing can be stored.
    if (!hasLines()) {
        m_notice = Order::Ord.edit
                       ? tr("لم يبق في %1 أصناف، فلا يُحفظ التعديل. المحفوظ منه باقٍ كما كان، ويُرسل "
                            "إلى الشركة ما لم تحذفه.")
                             .arg(kind())
                       : tr("لا أصناف في %1، فلا يُحفظ. أضف أصنافاً أولاً.").arg(kind());
    } else if (signatureCleared) {
        m_notice = tr("تغيّرت الأصناف بعد توقيع الزبون، فمُسح توقيعه. اطلب منه أن يوقّع من جديد.");
    } else {
        m_notice.clear();
    }
}

void ChecoutView::deleteStored()
{
    m_confirmDelete.close();
    if (!isActive() || !canDeleteStored())
        return;
    // Copied, because Order::Ord is emptied below while the message and the next screen still need
    // the number and the customer.
    const Header stored = Order::Ord.Hdr;
    Stored deleted = Stored::Done;
    if (!tryWrite(tr("تعذّر حذف المستند."),
                  [&] { deleted = deleteUnsent(database(), stored.Type, stored.Code); }))
        return;
    // The order stays open here; any other answer goes on as deleted.
    if (deleted == Stored::Sent)
        return Messages::showFailure(tr("أُرسل هذا المستند إلى الشركة، فلم يُحذف."));
    Order::Ord = {};
    m_signature.clear();
    finish("CustomerDashBoardView");
    Messages::showSuccess(tr("تم حذف %1 رقم %2.").arg(documentKind(stored.Type)).arg(stored.Code));
    push(Screen::CustomerDashBoardView, customerRecord(stored.CustName, stored.Customer));
}

void ChecoutView::save()
{
    // A second tap finds the screen covered. After a count it would store the order that the count became.
    if (!isActive())
        return;
    if (!hasLines()) {
        readNotice(false);
        emit changed();
        return Messages::showFailure(m_notice);
    }
    // The back action can reach an entry screen after its document was stored, left or its visit closed.
    if (!isBeingEntered(Order::Ord))
        return Messages::showFailure(tr("لا يوجد مستند مفتوح. ابدأ مستنداً من قائمة الزبون."));

    // The date, discount and position go into a copy, so a refused or failed save leaves the open
    // document's header as it was.
    Header header = Order::Ord.Hdr;
    header.Dat = Clock::instance().todayText();
    header.Remarks = remarks();
    header.Discount = m_discount;
    header.XGPS = m_position.latitude;
    header.YGPS = m_position.longitude;
    const QString sign = m_signature.SignatureImageText();

    int nextOrderCode = 0;
    QList<double> orderPrices;
    Stored stored = Stored::Done;
    bool isForNobody = false;
    if (!tryWrite(tr("تعذّر حفظ المستند. ما أدخلته باقٍ، حاول مرة أخرى."), [&] {
            // As no money is taken for nobody, no new document is stored for a customer who is gone.
            isForNobody = !Order::Ord.edit && customerRow(database(), header.Customer).isEmpty();
            // This leaves only the lambda, so the flag carries the refusal out to the check below.
            if (isForNobody)
                return;
            stored = storeDocument(database(), Order::Ord, header, sign, Clock::instance().timeOfDayText());
            if (stored == Stored::Done && header.Type == DocumentType::Count) {
                // Read within the guarded write, so that a failure is reported while the screen is
                // still open and the lines still carry the count's prices.
                nextOrderCode = NextDocumentCode(database(), DocumentType::Order);
                orderPrices = pricesOfOrder(header);
            }
        }))
        return;
    // Checked before the stored result, which still says Done when nothing was written.
    if (isForNobody)
        return Messages::showFailure(tr("لا يوجد على الجهاز زبون لهذا المستند، فلم يُحفظ."));
    // Storing it again would send the company a second copy.
    if (stored == Stored::Sent)
        return Messages::showFailure(tr("أُرسل هذا المستند إلى الشركة أثناء تعديله، فلم يُحفظ التعديل."));
    if (stored == Stored::Gone)
        return Messages::showFailure(tr("حُذف هذا المستند أثناء تعديله، فلم يُحفظ التعديل."));

    // Every refusal above has returned by now, with the signature and the entered lines kept.
    m_signature.clear();
    finish("CustomerDashBoardView");
    continueAfter(header, nextOrderCode, orderPrices);
}

void ChecoutView::activate()
{
    // A signature belongs to the document that it was given for.
    const Header &open = Order::Ord.Hdr;
    // Type, code and time together identify the document. A count that goes on as an order has
    // another type, so it does not inherit the count's signature.
    const QString document = QStringLiteral("%1 %2 %3").arg(open.Type).arg(open.Code).arg(open.Tim);
    const QString lines = linesText(Order::Ord);
    // The customer signed for other lines than these.
    const bool cleared = m_document == document && m_signedLines != lines && !m_signature.isEmpty();
    // The exchange stands first so that it runs in every case; behind the || it would be skipped
    // whenever the signature is cleared.
    if (std::exchange(m_document, document) != document || cleared)
        m_signature.clear();
    m_signedLines = lines;
    readNotice(cleared);
    m_lines.load();
    // NaN stands for a discount that was never set, and would otherwise spread into the totals.
    m_discount = std::isnan(Order::Ord.Hdr.Discount) ? 0 : Order::Ord.Hdr.Discount;
    readWarehouse();
    tryRead([this] { m_vatPercent = displaySettings(database()).number("VAT"); });

    // Until a new position arrives, none from an earlier document may be stored with this one.
    m_position = {};
    Geolocation::instance().start(positionInterval, [this](Position position) { m_position = position; });

    // Has to follow the reading of the discount and the VAT rate, which it uses.
    showTotals();
    emit remarksChanged();
}

void ChecoutView::deactivate()
{
    Geolocation::instance().stop();
    m_lines.clear();
}

void ChecoutView::readWarehouse()
{
    // The customer's warehouse is the default of a new document only: a choice or a stored one stays.
    Header &header = Order::Ord.Hdr;
    // NaN means that no warehouse was set. If the customer has none either, or cannot be read, the
    // second check falls back to MainWarehouse.
    if (std::isnan(header.Warehouse2)) {
        tryRead([&] {
            if (const Row customer = customerRow(database(), header.Customer); !customer.isNull("WareHouse"))
                header.Warehouse2 = customer.number("WareHouse");
        });
    }
    if (std::isnan(header.Warehouse2))
        header.Warehouse2 = MainWarehouse;
    tryRead([this] { m_warehouses.setRows(warehouseRows(database())); });
    markWarehouse();
}

QList<double> ChecoutView::pricesOfOrder(const Header &count)
{
    // Items are looked up under the header's type, so the copy has to be an order's to find an
    // order's prices.
    Header order = count;
    order.Type = DocumentType::Order;
    QList<double> prices;
    for (const StockTrans &line : std::as_const(Order::Ord.Stock)) {
        const Row item = findItem(database(), line.ItemCode, order);
        // Every line adds exactly one price, even when its item is not found, because
        // continueAfter() pairs prices and lines by position. Order::Ord.Stock must not be sorted
        // or shortened between the two.
        prices.append(item.isEmpty() ? line.Price : proposedPrice(item));
    }
    return prices;
}

void ChecoutView::continueAfter(const Header &stored, int nextOrderCode, const QList<double> &orderPrices)
{
    const ScreenData customer = customerRecord(stored.CustName, stored.Customer);
    if (stored.Type == DocumentType::Count) {
        // A count's prices are the count's; the order proposes its own, as an entry screen would.
        for (qsizetype position = 0; position < Order::Ord.Stock.size(); ++position) {
            StockTrans &line = Order::Ord.Stock[position];
            line.Price = orderPrices.value(position, line.Price);
            // Follows the new price, since the line's value is computed from it.
            line.Total = cut2(lineValue(line));
        }
        Header &order = Order::Ord.Hdr;
        // The lines stay, but from here on the document has its own number and type, so the next
        // save stores an order beside the count.
        order.Code = nextOrderCode;
        order.Type = DocumentType::Order;
        order.Dat = stored.Dat;
        order.Discount = 0;
        Connection::ActiveIndex = Connection::ListEntry;
        Messages::showSuccess(tr("تم حفظ التعداد. أصنافه الآن طلبية لم تُحفظ بعد."));
        return push(Screen::CartView, customer);
    }

    // The caller must pass a copy as `stored`: a reference to Order::Ord.Hdr would be emptied
    // here, before the message and the next screen read it.
    Order::Ord = {};
    Messages::showSuccess(tr("تم حفظ %1 رقم %2.").arg(documentKind(stored.Type)).arg(stored.Code));
    // An invoice leads on to the customer's payment, the other kinds back to the dashboard.
    if (stored.Type == DocumentType::Invoice)
        push(Screen::PaymentsView, {.Cod = stored.CustName, .value = stored.Customer});
    else
        push(Screen::CustomerDashBoardView, customer);
}
