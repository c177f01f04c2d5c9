/*
 * Makes up the company whose data is served: a catalogue, customers and their accounts. Rows are
 * computed from a running index by remainders and divisions rather than drawn at random, so the
 * same index gives the same row, and only dates move with the current day. companyOf() builds the
 * tables from item() and customer(); demo() adds records with very long values, while large() pads
 * the pictures instead. Account::of() is separate: it derives a statement from a customer's record
 * when asked, so nothing of it is stored.
 */
#include "Company.h"

#include "Dates.h"
#include "Pictures.h"

#include <array>
#include <cmath>

namespace {

// One line of the catalogue, from which item() makes six items: three sizes in each of two brands.
struct Product {
    const char *name;
    // Must be a code listed in categories(), since its digits also give the parents.
    int category;
    // Counts from 1, by position in the list in manufacturers().
    int manufacturer;
    Pack pack;
    // The first brand's hue; itemPicture() adds 18 for the second.
    int hue;
    // The price of the smallest size in the first brand; item() scales it up for the rest.
    double price;
};

// The order fixes the item codes: the first product has 1001 to 1006, the second 1007 to 1012. A
// line put in the middle shifts all codes after it.
constexpr Product products[] = {
    {"عصير برتقال", 111, 1, Pack::Bottle, 30, 0.45},
    {"عصير مانجو", 111, 1, Pack::Bottle, 45, 0.5},
    {"عصير رمان", 111, 1, Pack::Bottle, 345, 0.6},
    {"مياه معدنية", 112, 1, Pack::Bottle, 200, 0.15},
    {"مياه غازية بالليمون", 112, 1, Pack::Can, 90, 0.3},
    {"شاي أسود", 12, 2, Pack::Box, 5, 0.95},
    {"شاي أخضر بالنعناع", 12, 2, Pack::Box, 130, 1.1},
    {"قهوة عربية بالهيل", 12, 2, Pack::Bag, 25, 2.4},
    {"أرز بسمتي", 21, 3, Pack::Bag, 215, 1.35},
    {"عدس أحمر", 21, 3, Pack::Bag, 15, 0.8},
    {"برغل خشن", 21, 3, Pack::Bag, 40, 0.7},
    {"سكر ناعم", 21, 3, Pack::Bag, 190, 0.65},
    {"فول مدمس", 22, 4, Pack::Can, 20, 0.4},
    {"حمص بالطحينة", 22, 4, Pack::Can, 50, 0.55},
    {"تونا بالزيت", 22, 4, Pack::Can, 205, 0.9},
    {"معجون طماطم", 22, 4, Pack::Jar, 0, 0.5},
    {"زيت زيتون بكر", 23, 4, Pack::Bottle, 75, 3.25},
    {"زيت ذرة", 23, 4, Pack::Bottle, 52, 1.6},
    {"سمن بلدي", 23, 5, Pack::Jar, 42, 2.9},
    {"حليب طويل الأجل", 3, 5, Pack::Box, 210, 0.55},
    {"لبنة بلدية", 3, 5, Pack::Jar, 160, 1.25},
    {"جبنة بيضاء", 3, 5, Pack::Can, 180, 1.9},
    {"بسكويت بالتمر", 4, 2, Pack::Box, 28, 0.35},
    {"ويفر بالشوكولاتة", 4, 2, Pack::Box, 280, 0.25},
    {"حلاوة بالفستق", 4, 3, Pack::Jar, 105, 1.45},
    {"مربى مشمش", 4, 4, Pack::Jar, 33, 0.85},
    {"سائل جلي", 51, 6, Pack::Bottle, 120, 0.75},
    {"مسحوق غسيل", 51, 6, Pack::Bag, 230, 2.2},
    {"معطر أرضيات", 51, 6, Pack::Bottle, 295, 0.95},
    {"مناديل ورقية", 52, 6, Pack::Box, 320, 0.6},
    {"شامبو بالأعشاب", 52, 6, Pack::Bottle, 150, 1.5},
    {"صابون بزيت الغار", 52, 6, Pack::Box, 85, 0.4},
};
// item() lists this many size names. With a larger number pick() would start over and give two
// sizes the same name.
constexpr int packSizes = 3;
constexpr int brands = 2;
// 32 products in 3 sizes and 2 brands make 192 items, after which products and pictures repeat.
constexpr int demoItems = std::size(products) * packSizes * brands;
constexpr int demoCustomers = 36;
constexpr int largePictureBytes = 20 * 1024;

// The length comes from the list itself, and an index past its end starts over, so callers can
// pass a running index.
template <size_t Size>
QString pick(const char *const (&names)[Size], int index)
{
    return names[index % Size];
}

// Rounds to two decimals. Sums and products of prices pass through here so that no stray binary
// fractions show.
double money(double amount)
{
    return std::round(amount * 100) / 100;
}

// Negative days give a date to come, as for the due date of a cheque. It counts from the system's
// date, so the texts differ from day to day.
QString daysAgo(int days)
{
    return dateText(QDate::currentDate().addDays(-days));
}

/// Parent1 to Parent6. A category's code is its parent's with one more digit.
Record categoryChain(int category)
{
    // Each level is a prefix of the code: 112 gives Parent1 = 1, Parent2 = 11, Parent3 = 112, and
    // -1 for the other three. first() needs a depth within the code's length, hence the test
    // before it.
    const QString code = QString::number(category);
    Record chain;
    for (int depth = 1; depth <= 6; ++depth)
        chain.insert(QStringLiteral("Parent%1").arg(depth),
                     depth <= code.size() ? code.first(depth).toInt() : -1);
    return chain;
}

// Dropping the last digit gives the parent, 112 to 11, and a single digit has none, shown as -1.
// This holds only while each level adds exactly one digit.
Records categories()
{
    const std::pair<int, const char *> names[] = {
        {1, "مشروبات"},        {11, "مشروبات باردة"}, {111, "عصائر"},    {112, "مياه"},
        {12, "شاي وقهوة"},     {2, "مواد تموينية"},   {21, "حبوب وسكر"}, {22, "معلبات"},
        {23, "زيوت وسمن"},     {3, "ألبان وأجبان"},   {4, "حلويات"},     {5, "منظفات وعناية"},
        {51, "منظفات منزلية"}, {52, "عناية شخصية"}};
    Records rows;
    for (const auto &[code, name] : names) {
        Record row = categoryChain(code);
        row.insert({{"Code", code}, {"Name", name}, {"Parent", code < 10 ? -1 : code / 10}, {"Psts", 1}});
        rows.append(row);
    }
    return rows;
}

// Codes count from 1 in the order of the names, since the size is read before the row is added.
// Products refer to manufacturers by these codes, so new names belong at the end.
Records numbered(std::initializer_list<const char *> names)
{
    Records rows;
    for (const char *name : names)
        rows.append({{"Code", rows.size() + 1}, {"Name", name}});
    return rows;
}

Records manufacturers()
{
    Records rows = numbered({"ينابيع الوادي", "محامص القافلة", "مطاحن السنبلة", "خيرات الغور",
                             "ألبان المرعى الأخضر", "مصانع البريق"});
    for (int i = 0; i < rows.size(); ++i)
        rows[i].insert({{"Logo", logoPicture(200 + 55 * i, 3 + i)}, {"Active", 1}, {"Psts", 1}});
    return rows;
}

// Evaluated from left to right: wrap at 192, then six items to a product. Index 200 becomes 8 and
// so the second product.
const Product &productOf(int index)
{
    return products[index % demoItems / (packSizes * brands)];
}

QByteArray itemPicture(int index)
{
    // Each picture is drawn at first use and kept for the life of the process. Index 192 finds the
    // picture of index 0, so a large company draws no more than the demo does.
    static std::array<QByteArray, demoItems> drawn;
    QByteArray &picture = drawn[index % demoItems];
    if (picture.isEmpty())
        picture = packPicture(productOf(index).pack, productOf(index).hue + 18 * (index / packSizes % brands),
                              index % packSizes);
    return picture;
}

Record item(int index)
{
    const Product &product = productOf(index);
    const int code = 1001 + index;
    const int size = index % packSizes;
    const double price = money(product.price * (1 + 0.8 * size) * (index / packSizes % brands ? 1.2 : 1));
    // Larger packs go fewer to a box: 24, 12, then 6.
    const int box = 24 >> size;

    QStringList name{product.name, pick({"الأصيل", "الذهبي"}, index / packSizes),
                     product.pack == Pack::Bottle ? pick({"250 مل", "500 مل", "1 لتر"}, size)
                                                  : pick({"200 غم", "400 غم", "900 غم"}, size)};
    // From the 193rd item on the names would repeat, so the number of the round is added,
    // beginning with 1.
    if (index >= demoItems)
        name.append(QString::number(index / demoItems));

    Record row = categoryChain(product.category);
    // Some columns must agree with each other or with companyOf(). OutOfStock and a QTY of 0 share
    // one condition, first met at index 40. TargetAmount is above 0 at each eighth index, the same
    // ones that get a row in the targets: index 8 has 100 + 3 * 50 = 250. A juice's parent is in
    // its own brand: 1006, of size 2, belongs to 1004.
    row.insert({{"Code", code},
                {"Name", name.join(' ')},
                {"Pic", itemPicture(index)},
                {"Price", price},
                {"Category", product.category},
                {"Sts", 1},
                {"Psts", 1},
                {"Mianifacturer", product.manufacturer},
                {"Serial", index + 1},
                // The juices' larger bottles are children of the smallest.
                {"parentItem", product.category == 111 && size > 0 ? code - size : -1},
                {"UpperLimit", money(price * 1.25)},
                {"LowerLimit", money(price * 0.85)},
                {"OutOfStock", index % 41 == 40 ? 1 : 0},
                {"BarCode", QString::number(2000000000000 + code)},
                {"Pallet", box * 60},
                {"Box", box},
                {"ConsumerPrice", money(price * 1.3)},
                {"Unit1", "حبة"},
                {"Unit2", "كرتونة"},
                {"ExternalCode", QStringLiteral("A-%1").arg(code)},
                {"QTY", index % 41 == 40 ? 0 : 120 + index * 37 % 900},
                {"TargetAmount", index % 8 ? 0 : 100 + index % 5 * 50}});
    // Price1 equals Price, and each further list is 2% of it lower: 2.40 gives 2.40, 2.35, 2.30,
    // 2.26 and 2.21. The lowest factor, 0.92, stays above the 0.85 of LowerLimit.
    for (int list = 1; list <= 5; ++list)
        row.insert(QStringLiteral("Price%1").arg(list), money(price * (1.02 - 0.02 * list)));
    return row;
}

// The lists of 5 and 13 names share no factor, so the pairs repeat only after 65 customers. That
// covers the 36 of the demo without a number.
Record customer(int index)
{
    const int code = 101 + index;
    QStringList name{pick({"سوبرماركت", "بقالة", "أسواق", "تموينات", "ميني ماركت"}, index),
                     pick({"النور", "الأمانة", "أبو خليل", "الياسمين", "البركة", "الروابي", "الهدى", "القدس",
                           "السلام", "الفرسان", "الزهراء", "الإخوة", "الريان"},
                          index)};
    if (index >= demoCustomers)
        name.append(QString::number(code));

    // Every seventh customer, from index 6 on, owes nothing, which exercises the empty cases in
    // Account::of(). The others owe 140 plus a spread below 1701, so they stay under MaxBalance:
    // index 1 owes 140 + 193 + 0.25 = 333.25. Dividing by 1000.0 rather than 1000 keeps the
    // fractions of the coordinates.
    Record row{{"Code", code},
               {"Customer", code},
               {"Name", name.join(' ')},
               {"Mobile", QStringLiteral("07900%1").arg(10000 + index * 37 % 90000)},
               {"Address", "عمّان - " + pick({"جبل الحسين", "صويلح", "الوحدات", "ماركا", "تلاع العلي",
                                             "الجبيهة", "طبربور"},
                                            index)},
               {"Latitude", (31930 + index * 17 % 90) / 1000.0},
               {"Longitude", (35860 + index * 29 % 110) / 1000.0},
               {"Balance", index % 7 == 6 ? 0 : 140 + index * 193 % 1700 + index % 4 * 0.25},
               {"MaxBalance", 2500},
               {"Cash", 1},
               {"Cheq", index % 3 ? 0 : 1},
               {"Sts", 1},
               {"Discount", index % 4 ? 0 : 2}};
    // The others lack the column altogether, so their XML has no Email element instead of an empty
    // one.
    if (index % 3 == 0)
        row.insert("Email", QStringLiteral("shop%1@example.com").arg(code));
    int day = 0;
    // The order of the names gives each day its number, from 0 for Sat to 6 for Fri.
    for (const char *column : {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"}) {
        // -1 marks a chosen day. The first test picks one of Sat to Thur, and every fifth customer
        // gets a second day, which may be Fri: index 10 has Wed and Fri. The two can coincide, as
        // at index 20, which has Mon alone.
        row.insert(column, day == index % 6 || (index % 5 == 0 && day == (index + 3) % 7) ? -1 : 0);
        ++day;
    }
    return row;
}

// The tables that refer to items are filled in the same loop as the items, so their codes exist.
// Counts of zero give empty tables but keep the categories, manufacturers and other fixed lists.
Company companyOf(int items, int customers)
{
    Company company{.categories = categories(), .manufacturers = manufacturers()};
    for (int index = 0; index < items; ++index) {
        const Record row = item(index);
        const int code = row["Code"].toInt();
        company.items.insert(code, row);
        // Must use the same step of 8 as TargetAmount in item(). Every second one is special: 1001
        // is, 1009 is not.
        if (index % 8 == 0)
            company.targets.append({{"ItemCode", code}, {"Special", index % 16 ? 0 : 1}});
        // Every twelfth item has two bonus steps, 1 for 12 and 5 for 48, and an album. Such an
        // index is the smallest size of a first brand, so the next two pictures are the larger
        // sizes of the same product.
        if (index % 12 == 0) {
            company.bonuses.append({{"ItemCode", code}, {"Amount", 12}, {"Bonose", 1}});
            company.bonuses.append({{"ItemCode", code}, {"Amount", 48}, {"Bonose", 5}});
            for (int serial : {1, 2})
                company.albums[code].append(
                    {{"ItemCode", code}, {"Pic", itemPicture(index + serial)}, {"Serial", serial}});
        }
    }
    for (int index = 0; index < customers; ++index) {
        const Record row = customer(index);
        company.customers.insert(row["Code"].toInt(), row);
    }

    company.remarks =
        numbered({"التسليم صباحاً", "الاتصال قبل التسليم", "الدفع عند الاستلام", "طلبية مستعجلة"});
    company.warehouses = numbered({"المخزن الرئيسي", "مخزن الزرقاء", "مخزن إربد"});
    // Dated from today, so the notes stay recent whenever the company is built.
    company.notes = {{{"Msg", "اجتماع المندوبين يوم الخميس الساعة الثامنة"}, {"Dat", daysAgo(1)}},
                     {{"Msg", "وصلت دفعة جديدة من زيت الزيتون"}, {"Dat", daysAgo(0)}}};
    // Common to all salesmen; Answers::salesmanSettings() adds the salesman's number to a copy.
    company.settings = {
        {"MinOrderTotal", 0},    {"MinItemCount", 0},   {"QR", 0},          {"GPS", 1},
        {"PrintOnline", 0},      {"Signature", 1},      {"ModifyPrice", 1}, {"CustomerBalance", 1},
        {"StatementAccount", 1}, {"CustomerRating", 0}, {"Payments", 1},    {"Invoice", 1},
        {"AddNewCustomers", 1}};
    return company;
}

} // namespace

/// The customer of the long records, who also holds a cheque of long numbers.
constexpr qint64 longCustomerCode = 123456789;

/// Long names, nine-digit codes and seven-digit amounts, which no screen may cut.
void addLongRecords(Company &company)
{
    // Starts from an ordinary item, so columns not replaced below, such as Pic and QTY, are still
    // filled. The :: is needed because the new variable hides the function of the same name.
    Record item = ::item(0);
    constexpr qint64 itemCode = 987654321;
    item.insert({{"Code", itemCode},
                 {"Name", "زيت زيتون بكر ممتاز معصور على البارد من مزارع الشمال الأصيل عبوة 5 لتر"},
                 {"Price", 98765.43},
                 {"UpperLimit", 123456.78},
                 {"LowerLimit", 83950.61},
                 {"ConsumerPrice", 128395.05},
                 {"Serial", 0},
                 {"parentItem", -1},
                 {"BarCode", "6251234567890"},
                 {"ExternalCode", "A-987654321"},
                 {"TargetAmount", 1234567.5}});
    company.items.insert(itemCode, item);
    // Goes with the TargetAmount set above, as for the other items that have one.
    company.targets.append({{"ItemCode", itemCode}, {"Special", 1}});

    Record customer = ::customer(0);
    // insert() replaces the columns named here and keeps the rest. Cheq must stay 1 for the
    // customer to have an ordinary cheque beside the long one from Account::of().
    customer.insert(
        {{"Code", longCustomerCode},
         {"Customer", longCustomerCode},
         {"Name", "أسواق ومخابز الأمانة والثقة الحديثة للمواد الغذائية والمنظفات بالجملة والمفرق"},
         {"Address", "الزرقاء - المنطقة الحرة - شارع المصانع الجديد مقابل المجمع التجاري الكبير"},
         {"Balance", 1234567.89},
         {"MaxBalance", 2500000},
         {"Cheq", 1},
         {"Discount", 2}});
    // Chosen on all seven days, so this customer is there whatever day it is.
    for (const char *day : {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"})
        customer.insert(day, -1);
    company.customers.insert(longCustomerCode, customer);
}

// 193 items and 37 customers, counting the long records.
Company Company::demo()
{
    Company company = companyOf(demoItems, demoCustomers);
    addLongRecords(company);
    return company;
}

// For volume: any number of rows, with heavier pictures and without the long records. Album
// pictures keep their size.
Company Company::large(int items, int customers)
{
    Company company = companyOf(items, customers);
    // Readers ignore what follows a PNG's last chunk.
    QList<QByteArray> padded;
    // Pads each of the 192 pictures once. leftJustified() does not cut, so a picture that is
    // already longer stays whole. Items share these byte arrays, so thousands of rows need only
    // about 4 MB for them.
    for (int index = 0; index < demoItems; ++index)
        padded.append(itemPicture(index).leftJustified(largePictureBytes, '\0'));
    int index = 0;
    // The map runs in order of code, which is the order of the index, so each item gets its own
    // picture back, padded.
    for (Record &row : company.items)
        row["Pic"] = padded[index++ % demoItems];
    return company;
}

// Works the account out from the record alone, so it needs no table of movements. The movements
// add up to the balance: customer 101 owes 140, of which 56 is old and 84 new, and has paid 275,
// so the rows are 331, -275 and 84.
Account Account::of(const Record &customer)
{
    const int code = customer["Code"].toInt();
    const double balance = customer["Balance"].toDouble();
    // The test for 9 comes first, so code 135, which both numbers divide, gets 105 days. The three
    // ages fall into three different columns of the aging.
    const int oldestAge = code % 9 == 0 ? 105 : code % 5 == 0 ? 75 : 45;
    const double oldDebt = money(balance * 0.4);
    // Taken as the remainder, not as 60% of the balance, so that rounding cannot make the two
    // parts miss the total.
    const double newDebt = money(balance - oldDebt);
    const double paid = 150 + code % 6 * 25;

    Account account;
    // Adds a movement unless its amount is zero, as the new debt is for a customer who owes
    // nothing. Side is 1 for what raises the balance and -1 for what lowers it. The code is the
    // customer's with the position as one more digit, 1010, 1011, 1012 for customer 101, so codes
    // stay distinct while there are fewer than ten movements.
    const auto move = [&](const char *type, double amount, int side, int age) {
        if (amount > 0) {
            account.movements.append({{"Code", code * 10 + account.movements.size()},
                                      {"Type", type},
                                      {"Account", code},
                                      {"AccountName", customer["Name"]},
                                      {"Amount", amount * side},
                                      {"Dat", daysAgo(age)},
                                      {"CRDB", side}});
        }
    };
    // The old invoice includes what was paid since, so the receipt after it leaves just the old
    // debt. The calls run from the oldest date to the newest, which is the order of the rows.
    move("فاتورة مبيعات", money(oldDebt + paid), 1, oldestAge);
    move("سند قبض", paid, -1, 20);
    move("فاتورة مبيعات", newDebt, 1, 6);

    // The cheque stands for the receipt above: the same amount and the same date, 20 days ago. It
    // falls due in 25 days.
    if (customer["Cheq"].toBool()) {
        account.chequeBalance = paid;
        account.cheques.append({{"BankCode", pick({"بنك المدينة", "بنك التجارة"}, code)},
                                {"BankAccount", QString::number(700000 + code)},
                                {"bankBranch", "عمّان"},
                                {"CheqNo", 5000 + code},
                                {"DueDate", daysAgo(-25)},
                                {"dat", daysAgo(20)},
                                {"Amount", paid},
                                {"name", customer["Name"]},
                                {"checkSource", code}});
    }
    // Comes on top of the ordinary cheque, so this customer has two rows, one short and one long.
    if (code == longCustomerCode) {
        account.cheques.append({{"BankCode", "بنك المدينة"},
                                {"BankAccount", "0012345678901"},
                                {"bankBranch", "الزرقاء"},
                                {"CheqNo", 1234567890},
                                {"DueDate", daysAgo(-55)},
                                {"dat", daysAgo(5)},
                                {"Amount", 1234567.25},
                                {"name", customer["Name"]},
                                {"checkSource", code}});
    }
    // The old debt goes into exactly one of the last three columns, by its age, so with Balance130
    // they add up to the balance. LastSell is the date of the newest invoice: without new debt
    // there is none from 6 days ago, and the old one counts.
    account.aging = {{"CustomerCode", code},
                     {"LastPayment", daysAgo(20)},
                     {"LastSell", daysAgo(newDebt > 0 ? 6 : oldestAge)},
                     {"Currency", 1},
                     {"Balance", balance},
                     {"Balance130", newDebt},
                     {"Balance3160", oldestAge == 45 ? oldDebt : 0},
                     {"Balance6190", oldestAge == 75 ? oldDebt : 0},
                     {"Balance91", oldestAge == 105 ? oldDebt : 0}};
    return account;
}
