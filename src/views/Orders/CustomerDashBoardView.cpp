/*
 * Runs the visit to one customer: it keeps his row, fills a menu whose entries either show a pane
 * of his account or take a document, and replaces the shared Order::Ord when a document starts or
 * the visit ends. A tap reaches choose(), which sends pane entries to the navigator and the others
 * to takeDocument(); from there replaceAfterAsking(), startDocument() and BuildOrder() lead to the
 * entry screen, while a receipt leaves that path early. initialize() has to come before
 * activate(), because it sets the code by which the customer is read.
 */
#include "CustomerDashBoardView.h"

#include "CustomerCardView.h"
#include "CustomerRows.h"
#include "DashCust.h"
#include "Database.h"
#include "DocumentExit.h"
#include "Documents.h"
#include "LocalizedStrings.h"
#include "Messages.h"
#include "Order.h"
#include "RouteDays.h"
#include "Screen.h"
#include "Visit.h"

namespace {

/// The codes of the menu's entries.
enum Action {
    CardOrder = 1,
    Receipt = 2,
    History = 5,
    Card = 9,
    Notes = 11,
    Calculator = 13,
    Return = 16,
    Statement = 17,
    Cheques = 18,
    GridOrder = 19,
    ListOrder = 20,
    OffersOrder = 25,
    Count = 30,
    Aging = 31,
    ReturnReplies = 32,
    Photographs = 33,
};

// The order here is the order of the menu's rows. Only the icon of the last entry depends on the
// customer: it tells whether he has notes.
QList<DashCust> menuEntries(bool hasNotes)
{
    using LocalizedStrings::text;
    return {
        {"assets/note1.png", "طلبية جدول", GridOrder},
        {"assets/note3.png", "طلبية محاذاه", ListOrder},
        {"assets/note2.png", "طلبية", CardOrder},
        {"assets/file_edit.png", "تعداد", Count},
        {"assets/assets/Offer.png", "العروض", OffersOrder},
        {"assets/money_envelope.png", "دفعات", Receipt},
        {"assets/book_blue_previous.png", text("ReturnedSales"), Return},
        {"assets/form_yellow.png", "كشف حساب", Statement},
        {"assets/office_folders(5).png", text("OrderHistory"), History},
        {"assets/form_green.png", "كشف الشيكات", Cheques},
        {"assets/history.png", "رصيد التعمير", Aging},
        {"assets/calculator.png", text("Calculator"), Calculator},
        {"assets/kuser.png", text("Card"), Card},
        {"assets/briefcase.png", "ردود المرجعات", ReturnReplies},
        {"assets/camera2.png", "تصوير", Photographs},
        {hasNotes ? "assets/inbox_into.png" : "assets/inbox.png", text("ملاحظات الزبون"), Notes},
    };
}

/// Nothing for an entry that takes a document.
std::optional<CustomerHost::Pane> paneOf(const Row &entry)
{
    switch (entry.integer("Code")) {
    case Statement:
        return CustomerHost::StatementPane;
    case History:
        return CustomerHost::HistoryPane;
    case Cheques:
        return CustomerHost::ChequesPane;
    case Aging:
        return CustomerHost::AgingPane;
    case Calculator:
        return CustomerHost::CalculatorPane;
    case Card:
        return CustomerHost::CardPane;
    case ReturnReplies:
        return CustomerHost::ReturnRepliesPane;
    case Photographs:
        return CustomerHost::PhotographsPane;
    case Notes:
        return CustomerHost::NotesPane;
    // Whatever has no case above counts as taking a document, so the code of a new pane needs its
    // case here; without one choose() would hand it to takeDocument(), and its Works role would
    // depend on the visit.
    default:
        return std::nullopt;
    }
}

/// In the order of CustomerHost::Pane.
QList<ScreenId> paneScreens()
{
    // The position is the link between the two lists: showPane() passes the Pane value as the
    // selected index. An entry added or moved here without the same change in the enum would open
    // the wrong screens.
    return {ScreenId::of<CustomerCardView>(),
            Screen::CustomerHistoryMain,
            Screen::LocationView,
            Screen::StatementOfAccount,
            Screen::ChequeTrans,
            {},
            Screen::View8,
            Screen::EditCustomersView,
            Screen::CustomerNotesView,
            Screen::Agein,
            {},
            Screen::Attachment};
}

} // namespace

CustomerDashBoardView::CustomerDashBoardView()
    : m_days{"Label", "Mark", "Name", {"IsOnRoute", [](const Row &day) { return day.number("Flag") != 0; }}},
      m_menu{"IMG",
             "TXT",
             {"TakesDocument", [](const Row &entry) { return !paneOf(entry); }},
             // Documents are taken during a visit, and for a customer who is on the device.
             {"Works",
              [this](const Row &entry) {
                  // Evaluated from m_customer, so it changes only when the menu is refreshed. With
                  // AllowOrders off, Statement still works while CardOrder does not; with it on,
                  // CardOrder also needs the customer's row to have been found.
                  return paneOf(entry) || (Connection::AllowOrders && !m_customer.isEmpty());
              }}},
      m_panes(this, paneScreens())
{
    // Panes also change without a tap on the menu, as when the card asks for the edit form, so the
    // marked row follows the navigator's index and not choose().
    connect(&m_panes, &TabbedNavigator::selectedIndexChanged, this, &CustomerDashBoardView::markShownPane);
}

// The card and the calculator are shown as they stand. The other panes go by way of reopenPane(),
// so choosing the cheques while they are already shown reads them afresh.
void CustomerDashBoardView::choose(int row)
{
    const Row entry = m_menu.at(row);
    const std::optional<Pane> pane = paneOf(entry);
    if (!pane)
        takeDocument(entry.integer("Code"));
    else if (pane == CardPane || pane == CalculatorPane)
        showPane(*pane);
    else
        reopenPane(*pane);
}

void CustomerDashBoardView::rename(const QString &name, bool store)
{
    // A document is not stored under a name of blanks, nor is the customer's card.
    if (name.trimmed().isEmpty())
        return Messages::showFailure(tr("أدخل اسم الزبون."));
    // Starts as Done because the write may be skipped, when the name is not to be stored or the
    // customer has no row here; the rename then still goes on for this dashboard. A failed write
    // or a customer who is gone returns before the name changes anywhere.
    CustomerChange changed = CustomerChange::Done;
    if (store && AlowUpdateName() && !tryWrite(tr("تعذّر حفظ اسم الزبون."), [&] {
            changed = changeCustomer(database(), customerCode(), {{"Name", name}});
        }))
        return;
    if (changed == CustomerChange::Gone)
        return Messages::showFailure(tr("لم يعد هذا الزبون محفوظاً على الجهاز."));

    m_name = name;
    // The open document takes the new name too, or it would keep the one it was started with. The
    // card is reopened last, so that it reads a stored name.
    Order::Ord.Hdr.CustName = name;
    emit customerChanged();
    m_renaming.close();
    reopenPane(CardPane);
}

QString CustomerDashBoardView::replacedKind() const
{
    return documentKind(Order::Ord.Hdr.Type);
}

int CustomerDashBoardView::replacedLines() const
{
    return static_cast<int>(storableLines(Order::Ord).size());
}

void CustomerDashBoardView::replaceAfterAsking(const std::function<void()> &choice)
{
    // Nothing would be lost when no document is being entered or it has no lines to store, so the
    // choice runs at once, without a question.
    if (!isBeingEntered(Order::Ord) || storableLines(Order::Ord).isEmpty())
        return choice();
    // Kept until replaceDocument() runs it. The signal goes out before the callout opens, so that
    // the kind and the number of lines in the question belong to the document open now.
    m_replacement = choice;
    emit replacingChanged();
    m_replacing.open();
}

void CustomerDashBoardView::replaceDocument()
{
    m_replacing.close();
    // Taking the choice out of m_replacement leaves it empty, so a second confirmation finds
    // nothing to run. The choice is also dropped when the dashboard is no longer the active
    // screen.
    if (const std::function<void()> choice = std::exchange(m_replacement, {}); choice && isActive())
        choice();
}

void CustomerDashBoardView::closeVisit()
{
    replaceAfterAsking([this] { endVisit(); });
}

void CustomerDashBoardView::endVisit()
{
    std::optional<Header> closed;
    if (!isActive() ||
        !tryWrite(tr("تعذّر إنهاء الزيارة."), [&] { closed = CloseVisit(customerCode(), m_name); }))
        return;
    // Reached only when the write has succeeded, so a failure leaves both the open document and
    // the dashboard in place. If CloseVisit() gives a header, Ord keeps that header alone;
    // otherwise it becomes blank.
    Order::Ord = closed ? OrderClass{.Hdr = *closed} : OrderClass{};
    goHome();
}

void CustomerDashBoardView::customerEdited(double)
{
    activate();
}

void CustomerDashBoardView::customerRenumbered()
{
    // customerCode() is derived from m_code, so taking the code again from the screen's data makes
    // the later queries use the new number.
    m_code = data().Cod;
    emit customerChanged();
}

QString CustomerDashBoardView::historyType() const
{
    return DocumentType::Order;
}

void CustomerDashBoardView::CallMain(const ScreenData &data)
{
    push(Screen::ListViewTab, data);
}

void CustomerDashBoardView::initialize()
{
    m_name = data().Nam;
    // Needed before the notes query below, which asks by customerCode().
    m_code = data().Cod;

    bool hasNotes = false;
    tryRead([&] {
        hasNotes =
            database().value("SELECT 1 FROM MyCustomerNotes WHERE Customer = ?", {customerCode()}).toBool();
    });
    for (const DashCust &entry : menuEntries(hasNotes))
        m_menu.append(entry.toRow());
    markShownPane();
}

void CustomerDashBoardView::activate()
{
    // Emptied first, so that a failed read leaves no row of an earlier state behind. The name
    // given by initialize() or rename() stays when no row is found.
    m_customer = {};
    tryRead([this] { m_customer = customerRow(database(), customerCode()); });
    if (!m_customer.isEmpty())
        m_name = m_customer.text("Name");
    // The Works role looks at m_customer, so the refresh has to follow the read above.
    m_menu.refresh();
    readRouteDays();
    if (!tryRead([this] { CheckDept(); }))
        Messages::showFailure(tr("تعذّرت قراءة ديون الزبون."));
    emit customerChanged();
}

void CustomerDashBoardView::readRouteDays()
{
    Row flags;
    tryRead([&] {
        database().forEach("SELECT * FROM SalesManCustomers WHERE Customer = ?", {customerCode()},
                           [&](const Row &row) { flags = row; });
    });
    Rows days;
    // Each route day gets its row even when the customer has no record in SalesManCustomers; the
    // record only supplies the flag, from the column named by the day.
    for (const RouteDay &day : routeDays) {
        days.append({{"Label", day.label},
                     {"Mark", day.mark},
                     {"Name", day.name},
                     {"Flag", flags.value(day.column)}});
    }
    m_days.setRows(std::move(days));
}

void CustomerDashBoardView::CheckDept()
{
    database().forEach("SELECT Balance91, Balance6190 FROM Aging WHERE CustomerCode = ?", {customerCode()},
                       [this](const Row &aging) {
                           if (aging.number("Balance91") != 0)
                               m_debt = Over90Days;
                           else if (aging.number("Balance6190") != 0)
                               m_debt = Over60Days;
                       });
}

void CustomerDashBoardView::markShownPane()
{
    const Rows &entries = m_menu.rows();
    // A document entry gives no pane and so never matches. For a pane without an entry, such as
    // the map, the search ends past the last row, and that position, equal to the number of
    // entries, is passed on.
    const auto shown = std::ranges::find(entries, Pane(m_panes.selectedIndex()), paneOf);
    m_menu.setCurrentRow(static_cast<int>(shown - entries.begin()));
}

// By way of the blank pane, so that a pane that is already shown reads its data again.
void CustomerDashBoardView::reopenPane(Pane pane)
{
    showPane(BlankPane);
    showPane(pane);
}

void CustomerDashBoardView::takeDocument(int action)
{
    if (!Connection::AllowOrders || !isActive())
        return;
    // Read again at the moment of the tap instead of trusting m_customer. It starts false, so a
    // failed read refuses the document just as a missing customer does.
    bool exists = false;
    tryRead([&] { exists = !customerRow(database(), customerCode()).isEmpty(); });
    if (!exists)
        return Messages::showFailure(tr("هذا الزبون لم يعد محفوظاً على الجهاز."));
    // A receipt leaves the open document as it is.
    if (action == Receipt)
        return push(Screen::PaymentsView, {.Cod = m_name, .value = customerCode()});
    replaceAfterAsking([this, action] { startDocument(action); });
}

void CustomerDashBoardView::startDocument(int action)
{
    switch (action) {
    case GridOrder:
        return BuildOrder(DocumentType::Order, Connection::GridEntry, Screen::gridView);
    case ListOrder:
        return BuildOrder(DocumentType::Order, Connection::ListEntry, Screen::ListViewTab);
    case CardOrder:
        return BuildOrder(DocumentType::Order, Connection::CardEntry, Screen::ItemView);
    case Count:
        return BuildOrder(DocumentType::Count, Connection::CountEntry, Screen::Counting);
    case OffersOrder:
        return BuildOrder(DocumentType::Order, Connection::OffersEntry, Screen::gridView);
    case Return:
        // Passing the current ActiveIndex makes BuildOrder() assign it to itself, so a return
        // keeps the entry mode last in use, whereas the other documents set their own.
        return BuildOrder(DocumentType::Return, Connection::ActiveIndex, Screen::ListViewTab);
    }
}

bool CustomerDashBoardView::InitOrder(const QString &type)
{
    return tryRead([&] {
        Header header = startedHeader(type, NextDocumentCode(database(), type), customerCode(), m_name);
        header.Discount = m_customer.number("Discount");
        // The last step on purpose of order: if finding the next code fails, the open document is
        // still untouched and BuildOrder() stops before changing the entry mode.
        Order::Ord = {.Hdr = header};
    });
}

void CustomerDashBoardView::BuildOrder(const QString &type, int entryMode, ScreenId entryScreen)
{
    if (!InitOrder(type))
        return;
    Connection::ActiveIndex = entryMode;
    push(entryScreen, customerRecord(m_name, customerCode()));
}
