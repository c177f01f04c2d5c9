/*
 * Taps through a working day on the running application, from log-in to upload, finding controls
 * by name and saving pictures on the way. The parts run in one fixed order, since each picks up on
 * the screen where the part before it stopped. What the visit keys in is stored by the application
 * and checked at the end, when upload compares what the server was given with the same figures. A
 * quantity changed in the visit therefore has to be changed in upload too.
 */
#include "Day.h"

#include "BuildSettings.h"
#include "Database.h"
#include "Errands.h"
#include "LocalizedStrings.h"
#include "Numbers.h"
#include "StandInDevices.h"
#include "XmlElement.h"

namespace {

// One name serves twice: "CartView" taps the control "OpenCartView" and labels the picture
// "CartView".
void open(Tour &tour, const QString &screen)
{
    tour.tap("Open" + screen);
    tour.photograph(screen);
}

// The picture takes a name of its own, because the caption is the menu's displayed text, Arabic or
// looked up.
void showPane(Tour &tour, const QString &caption, const QString &name)
{
    chooseFromMenu(tour, caption);
    tour.photograph(name);
}

// Returns once "bsy" is no longer shown, and allows five minutes for it.
void awaitServer(Tour &tour)
{
    constexpr int patienceMs = 300000;
    tour.waitUntil([&] { return !tour.shows("bsy"); }, patienceMs);
}

void download(Tour &tour)
{
    tour.step("Start, and download the company's data");
    tour.photograph("LogIn");
    tour.tap("CmdLog");
    tour.photograph("Home");
    tour.tap("OpenSyncTab");
    tour.tap("CmdSync");
    awaitServer(tour);
    tour.expect(tour.text("xx") == u"Done", "the download came to its end");
    tour.photograph("SyncView");
    open(tour, "SyncFromFile");
    tour.tap("CmdHome");
    tour.tap("LblNotes");
    tour.photograph("SyncLog");
    tour.back();

    // The narrowest tiles that the settings offer, to show that five-digit figures stay whole on them.
    tour.tap("OpenPassword");
    // The code comes from the build settings, so the tour follows a build that has another one.
    tour.keys(BuildSettings::accessCode);
    tour.tap("OpenDbAdmin");
    tour.type("TxtListViewCount", "4");
    tour.tap("CmdSave");
    tour.tap("CmdHome");
}

// The quantities 12, 6 and 12500 go to three different rows and make the text "O:12,6,12500" that
// upload expects, in this order. The second unit and the bonus are keyed for the pictures and are
// not compared there.
void takeOrder(Tour &tour, const ManualGeolocation &geolocation)
{
    tour.step("Take an order across the grid, the list and the cards, and have it signed");
    showPane(tour, "طلبية جدول", "gridView-first");
    tour.tap("allitems");
    tour.tap("Lstm/0");
    tour.keyIn("TxtQty", "12");
    tour.tap("Lstm/4");
    tour.keyIn("TxtQty", "6");
    tour.photograph("gridView");
    tour.tap("CmdMuliView");
    tour.tap("allitems");
    tour.tap("Lstm/7");
    tour.keyIn("TxtQtyZ", "12500");
    tour.keyIn("TxtUnit2QTY2", "1250");
    tour.keyIn("TxtBonus", "1250");
    tour.photograph("ListView");
    tour.tap("CmdOneItem");
    tour.photograph("ItemView");
    open(tour, "CartView");
    tour.tap("OpenChecoutView");
    // Reported before the order is saved, because upload looks for the first figure, 31.95, in the
    // order's XLoc.
    geolocation.report({31.95, 35.91});
    // The stroke has to be on the pad before saving: upload decodes the order's Sign and expects
    // an image.
    tour.drag("Sign", {{260, 90}, {220, 40}, {200, 110}, {160, 60}, {130, 100}, {60, 70}});
    tour.photograph("ChecoutView");
    tour.tap("CmdSave");
}

// Saves two documents with one line each, so that upload can expect "X:2" for the return and "C:5"
// for the count.
void takeReturnAndCount(Tour &tour)
{
    tour.step("Take a return, then a count");
    chooseFromMenu(tour, LocalizedStrings::text("ReturnedSales"));
    tour.tap("allitems");
    tour.tap("Lstm/1");
    tour.keyIn("TxtQtyZ", "2");
    tour.tap("OpenChecoutView");
    tour.tap("CmdSave");

    chooseFromMenu(tour, "تعداد");
    tour.tap("allitems");
    tour.tap("Lstm/2");
    tour.keyIn("TxtQty", "5");
    tour.photograph("Counting");
    tour.tap("OpenChecoutView");
    tour.tap("CmdSave");
    // The count is offered as an order, which the customer does not want.
    tour.tap("CmdBack");
    tour.photograph("ConfirmExit");
    tour.tap("CmdConfirm");
}

// The amount of 150 comes back in upload, less the customer's discount, and the photograph comes
// back as the address of the camera's file.
void takePaymentAndPhotograph(Tour &tour)
{
    tour.step("Take a payment and a photograph");
    chooseFromMenu(tour, "دفعات");
    tour.keyIn("TxtAmount", "150");
    tour.tap("CmdAdd");
    tour.photograph("PaymentsView");
    tour.tap("CmdSave");

    chooseFromMenu(tour, "تصوير");
    tour.tap("CmdCamera");
    tour.tap("CmdConfirm");
    tour.photograph("Attachment");
    tour.tap("CmdSave");
}

// Looks without tapping a save, so the documents that upload checks all come from the parts after
// this one.
void reviewCustomer(Tour &tour)
{
    tour.step("Look at the customer's account");
    tour.photograph("CustomerDashBoardView");
    tour.tap("CmdEdit");
    tour.photograph("EditCustomersView");
    chooseFromMenu(tour, LocalizedStrings::text("Card"));
    open(tour, "LocationView");
    open(tour, "GPSImageView");
    showPane(tour, "كشف حساب", "StatementOfAccount");
    showPane(tour, "كشف الشيكات", "ChequeTrans");
    showPane(tour, "رصيد التعمير", "Agein");
    showPane(tour, "ملاحظات الزبون", "CustomerNotesView");
    showPane(tour, LocalizedStrings::text("Calculator"), "View8");
}

// Follows the last document of the visit, because tapping row 0 of the history needs a stored
// entry.
void closeVisit(Tour &tour)
{
    tour.step("Look at what was stored, and close the visit");
    showPane(tour, LocalizedStrings::text("OrderHistory"), "CustomerHistoryView");
    tour.tap("partiesGrid/0");
    tour.photograph("CustomerDetailedView");
    tour.tap("Ext");
}

void reviewDay(Tour &tour)
{
    tour.step("Read the reports, and look into the rest of the menu");
    open(tour, "DashBoard");
    // Row 2, for example, is tapped as "list/2" and saved as "Report2"; row 0 is passed over.
    for (int report = 1; report <= 3; ++report) {
        tour.tap(QStringLiteral("list/%1").arg(report));
        tour.photograph(QStringLiteral("Report%1").arg(report));
    }
    tour.back();

    open(tour, "AllOrders");
    tour.tap("partiesGrid/0");
    tour.photograph("DetailStockView");
    open(tour, "InvoicesView");
    open(tour, "AllReturnsView");
    tour.tap("CmdHome");

    open(tour, "CustomerView");
    tour.tap("CmdAdd2");
    tour.photograph("NewCompany");
    tour.back();
    tour.back();
    // Going back after each screen returns to where the next "Open" control can be tapped, so a
    // screen added here must be reachable from that same place.
    for (const char *screen : {"Cataloge", "Offerview", "BonosePolicies", "NewCalc", "Deposit", "AllAging",
                               "addressBook", "MyNotes", "Items", "Customers", "Categories", "About"}) {
        open(tour, screen);
        tour.back();
    }

    open(tour, "Password");
    tour.keys(BuildSettings::accessCode);
    open(tour, "DbAdmin");
    open(tour, "SqlOperations");
    tour.tap("CmdHome");
}

/// Sends what the tab lists, and returns the one entry that the server was given.
XmlElement send(Tour &tour, StandInServer &server, const QString &tab)
{
    // Earlier tabs use the same SaveOrders call, so they are forgotten first; the first call read
    // below is then this tab's own.
    server.forgetCalls();
    tour.tap("Open" + tab);
    // The row must exist before it can be tapped.
    tour.waitUntil([&] { return tour.count("WHL") > 0; });
    tour.tap("WHL/0");
    tour.photograph(tab);
    tour.tap("Cmd");
    awaitServer(tour);

    const XmlElement root = XmlElement::parse(server.calls("SaveOrders").value(0).arguments.value(0));
    tour.expect(root.children.size() == 1, tab + " sent one entry");
    return root.firstChild();
}

// Puts a document into one comparable text: type O with the quantities 12, 6 and 12500 gives
// "O:12,6,12500". The order of the lines counts, and a document without lines gives the type and a
// colon.
QString linesOf(const XmlElement &document, const char *field)
{
    QStringList values;
    for (const XmlElement &line : document.children) {
        // The lines are siblings of header fields such as Type, which must not add values.
        if (line.name == u"Item")
            values.append(line.child(field).text);
    }
    return document.child("Type").text + ':' + values.join(',');
}

// Sends tab by tab and compares each entry with what the visit keyed in. The discount is a
// percentage.
void upload(Tour &tour, StandInServer &server, const QString &customer, double discount,
            const QUrl &photograph)
{
    tour.step("Upload the day's work");
    tour.tap("OpenSendAll");
    const XmlElement order = send(tour, server, "SendAllOrdersView");
    tour.expect(linesOf(order, "QTY") == u"O:12,6,12500", "the order arrived with its three lines");
    tour.expect(order.child("CustomerCode").text == customer && order.child("XLoc").text == u"31.95" &&
                    !QImage::fromData(fromBase64(order.child("Sign").text)).isNull(),
                "it names its customer, its place and its signature");
    tour.expect(linesOf(send(tour, server, "SendAllRetuenSalesView"), "QTY") == u"X:2", "the return arrived");
    tour.expect(linesOf(send(tour, server, "SendAllCount"), "QTY") == u"C:5", "the count arrived");
    // A discount of 10 takes 15 off the 150 that was keyed in, which leaves 135.
    tour.expect(linesOf(send(tour, server, "SendAllPaymentsView"), "Amount") ==
                    "P:" + numberText(150 - discount * 150 / 100),
                "the receipt arrived");
    tour.expect(send(tour, server, "SendAttView").child("Img").text == photograph.toString(),
                "the photograph arrived");
    open(tour, "SendNewCustomers");
    // A count of zero reads as false, and any other count as true. Headers of type V do not count
    // as unsent here.
    tour.expect(!database().value("SELECT count(*) FROM Header WHERE Status = 0 AND Type <> 'V'").toBool(),
                "nothing is left unsent");
}

} // namespace

void walkTheDay(Tour &tour, StandInServer &server, const QString &dataDir)
{
    // These four are locals of the whole walk, so they last from the first tap to the last upload.
    FixedClock clock;
    ManualGeolocation geolocation;
    PresetDialogs dialogs;
    StillCamera camera(dataDir);

    download(tour);

    // The demo's customer of long name, code and balance is on every day's route, and its item of long name,
    // code and price is the first of the list.
    tour.step("Open the day's route, and visit its customer of the longest name");
    open(tour, "MyRoute");
    // The row is looked up by code, so its place in the route does not matter: found at index 3,
    // it is tapped as "Lst/3".
    tour.tap(QStringLiteral("Lst/%1").arg(tour.column("Lst", "code").indexOf("123456789")));
    // Read while the customer is on the screen, since upload needs the code long after the visit
    // is closed.
    const QString customer = tour.text("LblCustomerCode");
    const double discount =
        database().value("SELECT Discount FROM Customers WHERE Code = ?", {customer}).toDouble();

    reviewCustomer(tour);
    takeOrder(tour, geolocation);
    takeReturnAndCount(tour);
    takePaymentAndPhotograph(tour);
    closeVisit(tour);
    reviewDay(tour);
    upload(tour, server, customer, discount, camera.file);
}
