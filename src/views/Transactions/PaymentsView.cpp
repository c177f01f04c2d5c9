/*
 * Takes a receipt of one or more payments from a customer. activate() opens it in the shared
 * Payment::Pay, add() checks the form and appends lines, and save() stores them all at once and
 * leaves the screen. While Payment::Pay is empty, add() and save() do nothing, which is how a
 * receipt that could not be opened is kept from taking money. m_lines mirrors Payment::Pay->Trans
 * for display, so the two must grow together.
 */
#include "PaymentsView.h"

#include "Clock.h"
#include "CustomerRows.h"
#include "Database.h"
#include "Documents.h"
#include "Messages.h"
#include "Order.h"
#include "Payment.h"

#include <cmath>

namespace {

constexpr int mostPayments = 120;
constexpr int daysBetweenCheques = 30;
constexpr int firstYear = 2014;
constexpr int lastYear = 2222;

// Compares before any conversion to int: 2147483647 fits, 2147483648 does not. Text that reads as
// NaN fails too.
bool fitsInteger(const QString &digits)
{
    return toNumber(digits) <= std::numeric_limits<int>::max();
}

// Works on a copy, so a failed save leaves the open receipt unchanged. The date is taken anew, so
// a receipt opened before midnight gets the day of saving. The discount is zero here because
// appendLines() has already taken it off each amount.
Header receiptHeader(const PaymentClass &receipt)
{
    Header header = receipt.Hdr;
    header.Dat = Clock::instance().todayText();
    header.Curr = Order::Ord.Hdr.Curr;
    header.Rate = Order::Ord.Hdr.Rate;
    header.WareHouse = Order::Ord.Hdr.WareHouse;
    header.VAT = Order::Ord.Hdr.VAT;
    header.Warehouse2 = Order::Ord.Hdr.Warehouse2;
    header.Discount = header.XGPS = header.YGPS = 0;
    return header;
}

} // namespace

PaymentsView::PaymentsView()
{
    connect(&Calculator, &ReceiptKeypad::entered, this, [this](const QString &field, const QString &text) {
        m_fields.insert(field, text);
        emit formChanged();
    });
    // The keys show in the field, and a cancel gives the field back what it held.
    connect(&Calculator, &Keypad::keyed, this, [this](const QString &text) {
        m_fields.insert(Calculator.field(), text);
        emit formChanged();
    });
}

QString PaymentsView::discount() const
{
    return m_discount == 0 ? QString() : numberText(m_discount);
}

void PaymentsView::edit(const QString &field, ReceiptKeypad::Kind kind)
{
    Calculator.edit(field, m_fields.value(field).toString(), kind);
}

// Only the cheque's own fields and the count are reset; the amount and the due date typed so far
// stay.
void PaymentsView::setCheque(bool isCheque)
{
    m_isCheque = isCheque;
    m_fields.insert({{"TxtBank", ""}, {"TxtBranch", ""}, {"TxtCheckNo", ""}});
    m_payments = "1";
    emit formChanged();
}

void PaymentsView::add()
{
    m_error.clear();
    if (Payment::Pay) {
        const double count = typedNumber(m_payments);
        m_error = field("TxtAmount").isEmpty() ? tr("أدخل المبلغ أولاً.") : refusal(count);
        // The form is cleared only when lines were added, so a refused entry can be corrected in
        // place.
        if (m_error.isEmpty()) {
            appendLines(toInt(count));
            clearForm();
        }
    }
    emit formChanged();
}

void PaymentsView::save()
{
    if (!Payment::Pay)
        return;
    if (Payment::Pay->Trans.isEmpty())
        return Messages::showFailure(tr("أضف دفعة إلى السند أولاً، ثم احفظه."));
    Header header = receiptHeader(*Payment::Pay);
    try {
        storeReceipt(database(), header, Payment::Pay->Trans, Clock::instance().timeOfDayText());
    } catch (const DatabaseError &error) {
        m_customerCode = error.message();
        Messages::showFailure(tr("تعذّر حفظ سند القبض. دفعاته ما زالت هنا."), error.message());
        emit formChanged();
        return;
    }
    Messages::showSuccess(tr("حُفظ سند القبض رقم %1.").arg(header.Code));
    // Reset only after the store succeeded; the handler above returns with the payments still
    // held.
    Payment::Pay.reset();
    goBack();
}

// Each step runs only if the one before it succeeded, and only the last one fills Payment::Pay. A
// failed customer lookup and a missing customer get different messages.
void PaymentsView::activate()
{
    m_customerCode = data().value ? numberText(*data().value) : QString();
    m_lines.clear();
    clearForm();
    // Without its code and the discount a receipt would be stored wrong, so none is taken.
    Payment::Pay.reset();
    bool hasCustomer = false;
    if (!tryRead(
            [&] { hasCustomer = !customerRow(database(), data().value.value_or(unsetNumber)).isEmpty(); }))
        Messages::showFailure(tr("تعذّر فتح سند قبض جديد."));
    // Money is never taken for nobody.
    else if (!hasCustomer)
        Messages::showFailure(tr("لا يوجد على الجهاز زبون لهذا السند."));
    else if (!tryRead([this] { startReceipt(); }))
        Messages::showFailure(tr("تعذّر فتح سند قبض جديد."));
    emit formChanged();
}

// Returns an invalid date for a year out of range, such as a two-digit 24, and for a day that does
// not exist, such as 31 February.
QDate PaymentsView::dueDate() const
{
    const int year = toInt(field("TxtYears"));
    if (year < firstYear || year > lastYear)
        return {};
    return {year, toInt(field("TxtMonthes")), toInt(field("TxtDays"))};
}

// Returns the first objection, or an empty text if the form may be added. Cash needs only a valid
// count and amount. The range test is negated as a whole so that a NaN count is refused as well;
// 2.5 fails the comparison with its truncated value.
QString PaymentsView::refusal(double count) const
{
    // A count that adds no line would wipe what was typed without a word.
    if (!(count >= 1 && count <= mostPayments) || count != std::trunc(count))
        return tr("عدد الدفعات عدد صحيح من 1 إلى %1.").arg(mostPayments);
    if (toNumber(field("TxtAmount")) == 0)
        return tr("المبلغ يجب أن يكون أكبر من صفر.");
    if (!m_isCheque)
        return {};
    if (!dueDate().isValid())
        return tr("تاريخ الاستحقاق غير صحيح.");
    if (field("TxtCheckNo").isEmpty())
        return tr("أدخل رقم الشيك.");
    if (!fitsInteger(field("TxtCheckNo")))
        return tr("رقم الشيك أطول من المسموح.");
    if (!fitsInteger(field("TxtBranch")))
        return tr("رقم الفرع أطول من المسموح.");
    return {};
}

// Appends count lines that each carry the full amount less the discount, not a share of it: 200 at
// 5 percent and a count of 3 gives three lines of 190. Cheques fall due 30 days apart, so a first
// one on 1 March is followed by 31 March and 30 April. refusal() must have passed the form before.
void PaymentsView::appendLines(int count)
{
    const double amount = toNumber(field("TxtAmount"));
    for (int i = 0; i < count; ++i) {
        const TblTrans line{.Code = Payment::Pay->Hdr.Code,
                            .Type = DocumentType::Receipt,
                            .Amount = amount - m_discount * amount / 100,
                            .PaymentType = m_isCheque ? PaymentLineType::Cheque : PaymentLineType::Cash,
                            .CheqNo = toInt(field("TxtCheckNo")),
                            .DueDate = m_isCheque ? dateText(dueDate().addDays(i * daysBetweenCheques)) : "",
                            .Bank = field("TxtBank"),
                            .Branch = toInt(field("TxtBranch")),
                            .Remarks = ""};
        Payment::Pay->Trans.append(line);

        Row shown{{"Amount", computedText(line.Amount)}, {"Kind", tr("نقداً")}};
        if (m_isCheque) {
            // The amount is read from the old row before the new one replaces it.
            shown = {{"Amount", shown.value("Amount")}, {"Kind", tr("شيك")}, {"CheqNo", line.CheqNo},
                     {"DueDate", line.DueDate},         {"Bank", line.Bank}, {"Branch", line.Branch}};
        }
        m_lines.append(shown);
    }
    m_lines.setCurrentRow(m_lines.count() - 1);
}

void PaymentsView::startReceipt()
{
    const double customer = data().value.value_or(unsetNumber);
    m_discount = customerRow(database(), customer).number("Discount");
    // The whole value is built before it is assigned, so if finding the next code throws,
    // Payment::Pay stays empty.
    Payment::Pay = PaymentClass{.Hdr = {.Code = NextDocumentCode(database(), DocumentType::Receipt),
                                        .Type = DocumentType::Receipt,
                                        .Customer = customer,
                                        .Dat = Clock::instance().todayText(),
                                        .Remarks = "",
                                        .Tim = QString::number(Clock::instance().now().toMSecsSinceEpoch()),
                                        .Status = DocumentStatus::Open,
                                        .Device = 1,
                                        .CustName = customerName()}};
    // Written into the shared order header, from which receiptHeader() takes them at saving; a
    // change made there in between reaches the receipt.
    Header &open = Order::Ord.Hdr;
    open.Rate = open.Curr = open.WareHouse = 1;
    open.VAT = 0;
}

// Bank and branch start at "0" for cash, while setCheque() empties them for typing.
void PaymentsView::clearForm()
{
    m_fields = {{"TxtAmount", ""}, {"TxtBank", "0"},   {"TxtBranch", "0"}, {"TxtCheckNo", ""},
                {"TxtDays", ""},   {"TxtMonthes", ""}, {"TxtYears", ""}};
    m_payments = "1";
    m_isCheque = false;
}
