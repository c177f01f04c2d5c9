/*
 * Holds the database's schema as plain data: each entry pairs a table's name with its column
 * definitions, written as they stand between the brackets of a CREATE TABLE. Nothing here opens or
 * changes a database; tables() only hands out a view of the list. The declared types still shape
 * what queries see, because SQLite derives a column's affinity from them: the text "12" put into
 * Header.Code is kept as the whole number 12, while a number put into Header.Customer is kept as
 * text.
 */
#include "Tables.h"

// The span copies nothing. It points into an array with static storage, so it and the strings it
// leads to stay valid for the whole run, and callers may keep them.
std::span<const Table> tables()
{
    // Adjacent literals are joined into one string, so a piece that is continued needs its comma
    // inside the quotes. Without it, "Balance REAL" and "Balance130 REAL" would run together, and
    // SQLite would accept that as a single column with a long type name. Swapping columns can go
    // unnoticed as well: in Remarks both are TEXT, so an insert by position would store codes as
    // names without an error. A DEFAULT applies only where an insert names its columns and leaves
    // that one out. ItemQTY can hold rows of text in its INTEGER column because SQLite keeps text
    // that is no number as it is.
    static constexpr Table all[] = {
        {"Aging", "CustomerCode INTEGER, LastPayment TEXT, LastSell TEXT, Currency INTEGER, Balance REAL, "
                  "Balance130 REAL, Balance3160 REAL, Balance6190 REAL, Balance91 REAL"},
        {"Bonses", "ItemCode TEXT, Amount REAL, Bonose REAL"},
        {"Categories",
         "Code INTEGER, Name TEXT, Parent INTEGER, Parent1 INTEGER, Parent2 INTEGER, Parent3 INTEGER, "
         "Parent4 INTEGER, Parent5 INTEGER, Parent6 INTEGER"},
        {"ChequeTrans",
         "BankCode TEXT, BankAccount TEXT, bankBranch TEXT, CheqNo TEXT, DueDate TEXT, dat TEXT, "
         "Amount REAL, name TEXT, checkSource TEXT"},
        {"CTransactions",
         "Code TEXT, Type TEXT, Account TEXT, AccountName TEXT, Amount REAL, Dat TEXT, CRDB INTEGER"},
        {"Currency", "ID INTEGER, Name TEXT"},
        {"Customers",
         "Code INTEGER, Name TEXT, Telephone TEXT, Balance REAL, Email TEXT, X REAL, Y REAL, "
         "Cash INTEGER, Cheque INTEGER, Picture TEXT, Active INTEGER, MAXBalance REAL, Remarks TEXT, "
         "Sts INTEGER, Address TEXT, CheqBalance REAL, CompanyType TEXT, RegNo TEXT, IdNo TEXT, "
         "Managername TEXT, City TEXT, Fax TEXT, Mobile TEXT, PaymentType INTEGER, Auth1 TEXT, "
         "Auth1Id TEXT, Auth2 TEXT, Auth2Id TEXT, Sign1 TEXT, Sign2 TEXT, Sync INTEGER, "
         "Discount REAL DEFAULT 0, WareHouse INTEGER DEFAULT 1, PriceList INTEGER DEFAULT 0"},
        {"DeviceInfo",
         "ID INTEGER, USERNAME TEXT, Password TEXT, WSDl TEXT, DPI INTEGER, DeleteAfterSend INTEGER, "
         "ExportFile INTEGER, UseLastPrice INTEGER, Master INTEGER"},
        {"Header",
         "Code INTEGER, Type TEXT(3), Customer TEXT, Dat TEXT, Remarks TEXT, Tim TEXT, Status INTEGER, "
         "Device INTEGER, Curr INTEGER, Rate REAL, CustName TEXT, WareHouse INTEGER, VAT REAL, Sign TEXT, "
         "Discount REAL, nTime TEXT, OutTime TEXT, XGPS REAL, YGPS REAL, PayMethod INTEGER, "
         "Warehouse2 INTEGER"},
        {"ItemTargets", "ItemCode TEXT, Special INTEGER"},
        {"Item",
         "ItemCode INTEGER, ItemName TEXT, Price REAL, ItemDescription TEXT, Picture TEXT, "
         "Category INTEGER, Active INTEGER, Unit INTEGER, Manifacturer INTEGER, Serial INTEGER, "
         "CostPrice REAL, Equiv INTEGER, ParentItem TEXT, Balance REAL, MaxPrice REAL, MINPrice REAL, "
         "OutofStock INTEGER, BarCode TEXT, Pallet REAL, Box REAL, ConsumerPrice REAL, Unit1 TEXT, "
         "Unit2 TEXT, Price2 REAL, Parent1 INTEGER, Parent2 INTEGER, Parent3 INTEGER, Parent4 INTEGER, "
         "Parent5 INTEGER, Parent6 INTEGER, SPrice1 REAL DEFAULT 0, SPrice2 REAL DEFAULT 0, "
         "SPrice3 REAL DEFAULT 0, SPrice4 REAL DEFAULT 0, SPrice5 REAL DEFAULT 0, ExternalCode TEXT"},
        {"CustomerImages", "CustomerCode TEXT, Img BLOB, Sts INTEGER"},
        {"MyNotes", "Code INTEGER, Msg TEXT, Dat TEXT"},
        {"ItemImages", "ItemCode TEXT, Pic BLOB, Serial INTEGER"},
        {"Manifacturer", "Code INTEGER, Name TEXT, Logo TEXT, Active INTEGER"},
        {"MyCustomerNotes", "Code INTEGER, Msg TEXT, Dat TEXT, Customer TEXT"},
        {"OfferHeader",
         "Code TEXT, Name TEXT, FromDate TEXT, ToDate TEXT, Usr INTEGER, Options INTEGER, Pic TEXT, "
         "Sts INTEGER, Ext TEXT, Price REAL"},
        {"OfferTrans", "OfferCode TEXT, ItemCode TEXT, QTY REAL, Price REAL, Discount REAL, LinNo INTEGER, "
                       "Bons INTEGER"},
        {"Remarks", "Code TEXT, Name TEXT"},
        {"WareHouses", "Code TEXT, Name TEXT"},
        {"SalesManCustomers",
         "SalesMan INTEGER, Customer INTEGER, Sat INTEGER, Sun INTEGER, Mon INTEGER, Tues INTEGER, "
         "Wed INTEGER, Thur INTEGER, Fri INTEGER"},
        {"SalesmanGeneral", "SalesMan INTEGER, MainTarget REAL, FromDate TEXT, ToDate TEXT, Sts INTEGER"},
        {"SalesManGeneralSettings",
         "SalesMan INTEGER, MinOrderTotal REAL, MinItemCount REAL, QR INTEGER, GPS INTEGER, "
         "PrintOnline INTEGER, Signature INTEGER, ModifyPrice INTEGER, CustomerBalance INTEGER, "
         "StatementAccount INTEGER, CustomerRating INTEGER, Payments INTEGER, Invoice INTEGER, "
         "AddNewCustomers INTEGER"},
        {"SalesManItemTarget",
         "SalesMan INTEGER, ItemCode INTEGER, TargetAmount REAL, FromDate TEXT, ToDate TEXT, Sts INTEGER, "
         "Unit INTEGER, Vat INTEGER, SpecialPrice REAL, MinQTY INTEGER"},
        {"Settings",
         "Lang INTEGER, ListViewCount INTEGER, ShowUnit2 INTEGER, WebService TEXT, SendAfterSave INTEGER, "
         "SendAfter INTEGER, NotificationCode TEXT, OS INTEGER, VAT REAl, CatalogLisyView INTEGER, "
         "Change Bonus, ShowInvoice INTEGER, ShowPayment INTEGER, DPI INTEGER, ShowReturns INTEGER, "
         "ChooseItemsRep INTEGER DEFAULT 0"},
        {"StockTransactions",
         "Code INTEGER, Type TEXT, ItemCode INTEGER, QTY REAL, Bonos REAL, Price REAL, Remarks TEXT, "
         "InOut INTEGER, Price2 REAL, LiNumber INTEGER, Unit INTEGER, Equivalance REAL, Discount REAL, "
         "ExpDate TEXT, ShowInReport INTEGER DEFAULT 1"},
        {"SyncLog", "Log TEXT, Dat TEXT"},
        {"TaskList", "Serial INTEGER, Task TEXT, Dat TEXT, Sts TEXT, LinNumber INTEGER, FromUser TEXT"},
        {"TblTransactions",
         "Code INTEGER, Type TEXT, Amount REAL, PaymentType INTEGER, CheqNo INTEGER, DueDate TEXT, "
         "Bank TEXT, Branch TEXT, Remarks TEXT, CRDB INTEGER, Cur INTEGER"},
        {"ItemQTY", "Code INTEGER"},
    };
    // The length comes from the array itself, so a table added above is included without a count
    // to adjust.
    return all;
}
