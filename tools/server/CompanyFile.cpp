/*
 * Turns a company's records into an XML document of SQL statements for one device. Column patterns
 * are filled from a row to make a statement, and each row becomes an element named after its
 * section. Sections holds the XML writer and the device number for one run, so the document is
 * complete only once that object is gone. The statements build on one another: customers are
 * inserted before the updates that refer to them.
 */
#include "CompanyFile.h"

#include "Numbers.h"

#include <QXmlStreamWriter>

namespace {

// Strings are quoted with inner quotes doubled, so O'Neil becomes 'O''Neil'. A column that the row
// lacks arrives as an invalid variant, not a string, and goes through valueText like the numbers.
QString literal(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? '\'' + value.toString().replace('\'', "''") + '\''
                                                : valueText(value);
}

/// Each {Column} of the pattern becomes the row's value.
QString filled(const QString &pattern, const Record &row)
{
    // With both braces made alike, the odd pieces are column names: "({Code}, {Name})" splits into
    // "(", "Code", ", ", "Name" and ")". Values are added after the split, so a brace inside a
    // value is left as it is.
    const QStringList pieces = QString(pattern).replace('}', '{').split('{');
    QString sql;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        sql += i % 2 ? literal(row[pieces[i]]) : pieces[i];
    return sql;
}

class Sections {
public:
    Sections(QIODevice &file, int device) : m_xml(&file), m_device(device)
    {
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        m_xml.writeStartElement("Data");
    }
    // Closes the Data element too. The file must outlive this object and be read after it.
    ~Sections() { m_xml.writeEndDocument(); }

    void write(const QString &section, const Records &rows, const QString &pattern,
               const char *picture = nullptr)
    {
        // Takes a copy of the row, since SalesMan is added for the patterns that name it and the
        // company must stay unchanged.
        for (Record row : rows) {
            row.insert("SalesMan", m_device);
            m_xml.writeStartElement(section);
            if (section == u"Items")
                m_xml.writeTextElement("Code", valueText(row["Code"]));
            m_xml.writeTextElement("Insert", filled(pattern, row));
            // The statement keeps :IMGC as a parameter, and the picture travels beside it in
            // Base64.
            if (picture)
                m_xml.writeTextElement("IMGC", row[picture].toByteArray().toBase64());
            m_xml.writeEndElement();
        }
    }

private:
    QXmlStreamWriter m_xml;
    int m_device;
};

} // namespace

void writeDataFile(const Company &company, int device, QIODevice &file)
{
    const QString chain = "{Parent1}, {Parent2}, {Parent3}, {Parent4}, {Parent5}, {Parent6}";
    Sections out(file, device);
    out.write("Categories", company.categories,
              "INSERT INTO Categories VALUES ({Code}, {Name}, {Parent}, " + chain + ")");
    out.write("Remarks", company.remarks, "INSERT INTO Remarks VALUES ({Code}, {Name})");
    out.write("Manifacturer", company.manufacturers,
              "INSERT INTO Manifacturer VALUES ({Code}, {Name}, :IMGC, {Active})", "Logo");
    out.write(
        "SalesManGeneralSettings", {company.settings},
        "INSERT INTO SalesManGeneralSettings VALUES ({SalesMan}, {MinOrderTotal}, {MinItemCount}, {QR}, "
        "{GPS}, {PrintOnline}, {Signature}, {ModifyPrice}, {CustomerBalance}, {StatementAccount}, "
        "{CustomerRating}, {Payments}, {Invoice}, {AddNewCustomers})");

    // A customer's statements stay together, his insert first, because the later updates find him
    // by code.
    for (const Record &customer : company.customers) {
        const Account account = Account::of(customer);
        out.write(
            "Customers", {customer},
            "INSERT INTO Customers VALUES ({Code}, {Name}, {Mobile}, 0, {Email}, {Latitude}, {Longitude}, "
            "{Cash}, {Cheq}, 'XQza', {Sts}, {MaxBalance}, '', 0, {Address}, " +
                QString("0, ").repeated(16) + "{Discount}, 1, 0)");
        out.write(
            "CustomersSettings", {customer},
            "INSERT INTO SalesManCustomers VALUES ({SalesMan}, {Code}, abs({Sat}), abs({Sun}), abs({Mon}), "
            "abs({Tues}), abs({Wed}), abs({Thur}), abs({Fri}))");
        out.write("AccountBalance", {customer},
                  "UPDATE Customers SET Balance = {Balance} WHERE Code = {Code}");
        out.write("StatementOfAc", account.movements,
                  "INSERT INTO CTransactions VALUES ({Code}, {Type}, {Account}, {AccountName}, {Amount}, "
                  "{Dat}, {CRDB})");
        // Adds to the balance, so cheques of 100 and 50 raise it by 150. Running the same
        // statement twice would count a cheque twice.
        out.write("Chebalance", account.cheques,
                  "UPDATE Customers SET CheqBalance = CheqBalance + {Amount} WHERE Code = {checkSource}");
        out.write(
            "ChequeTrans", account.cheques,
            "INSERT INTO ChequeTrans VALUES ({BankCode}, {BankAccount}, {bankBranch}, {CheqNo}, {DueDate}, "
            "{dat}, {Amount}, {name}, {checkSource})");
    }

    out.write(
        "Items", company.items.values(),
        "INSERT INTO Item VALUES ({Code}, {Name}, {Price}, '', :IMGC, {Category}, {Sts}, 1, {Mianifacturer}, "
        "{Serial}, 0, 1, {parentItem}, 0, {UpperLimit}, {LowerLimit}, {OutOfStock}, {BarCode}, {Pallet}, "
        "{Box}, {ConsumerPrice}, {Unit1}, {Unit2}, {Price2}, " +
            chain + ", {Price1}, {Price2}, {Price3}, {Price4}, {Price5}, {ExternalCode})",
        "Pic");
}
