/*
 * Parses one table of signatures into operations, and derives from them the service description
 * and the SOAP envelopes. Because the schema, messages, port type and binding are generated from
 * the same list, a signature added to the table appears in each of them. Replies and faults share
 * one envelope, whose content must already be escaped.
 */
#include "Contract.h"

#include "XmlText.h"

#include <QRegularExpression>

using Contract::Operation;

namespace {

// One signature to a line, with a single space between type and name and ", " between parameters,
// because the parser splits on exactly these. Types other than void go into the schema as they
// stand, so they must be XML Schema names such as string, int, double or boolean.
constexpr auto signatures = R"(
    string GetIAlltemQTY()
    string SaveOrders(string document)
    string GetWarehouseFormCustomers()
    string SendMail(string first, string second)
    string GetCustomerBalance(double customer)
    string GetOffers(int salesman)
    string GetItemCountForbalances(int salesman)
    string SaveOffer(double offer, int salesman)
    string GetAllNotese(int salesman)
    string GetBoneses()
    string GetItemQTY(double item)
    string GetRemarks()
    void LogItem(int salesman, double item, double mark)
    string TestConnection()
    void LogCustomers(int salesman, double customer, double mark)
    string GetStatementOfAccount(double customer)
    string GetAllCustomers(double customer, int device)
    string GetItemCount(int salesman, double mark)
    string SaveItemQTY(string document)
    string GetAllItemCount(int salesman)
    string GetAllSalesManItems(double first, double second)
    string GetCustomerCountForFile(int device, double mark)
    string GetTargets()
    string GetAllItemsWithoutPic(double item)
    string GetCustomerCount(int device, double mark)
    string GetAllItems(double item)
    string GetAllManifacturers(double salesman, double mark)
    string GetAllWarehouse()
    string GetAllCategories(int salesman, double mark)
    string SavePublish(double salesman)
    string SaveNewCustomers(string document)
    string SaveHTML(string html, int salesman)
    string SaveImages(string document)
    string GetSalesManSettings(double salesman)
    string GetOfferByCode(double offer)
    string GetStatementOfAccountForFile(double customer)
    double GenerateFile(int device, boolean first, boolean second, boolean third, boolean fourth)
    double GetMaxPublish(int salesman)
)";

const QList<Operation> &operations()
{
    // Parsed once, on first use. The list is never changed afterwards, so the pointers that
    // operation() hands out stay valid.
    static const QList<Operation> all = [] {
        QList<Operation> parsed;
        // The dot does not match a line break, which keeps a match within its line. "void
        // LogItem(int salesman, double item, double mark)" yields the name LogItem, an empty
        // result and three parameters.
        for (const auto &match :
             QRegularExpression(R"((\w+) (\w+)\((.*)\))").globalMatch(QString(signatures))) {
            Operation operation{match.captured(2), match.captured(1).remove("void")};
            // Without SkipEmptyParts, "GetRemarks()" would get one parameter with an empty type
            // and name.
            for (const QString &parameter : match.captured(3).split(", ", Qt::SkipEmptyParts))
                operation.parameters.append({parameter.section(' ', 0, 0), parameter.section(' ', 1)});
            parsed.append(operation);
        }
        return parsed;
    }();
    return all;
}

// Fields come as type and name, while the element states the name first: the pair double, customer
// becomes an element customer of type s:double.
QString wrapper(const QString &name, const QList<std::pair<QString, QString>> &fields)
{
    QString elements;
    for (const auto &[type, field] : fields)
        elements += QStringLiteral(R"(<s:element name="%1" type="s:%2"/>)").arg(field, type);
    return QStringLiteral(R"(
      <s:element name="%1"><s:complexType><s:sequence>%2</s:sequence></s:complexType></s:element>)")
        .arg(name, elements);
}

QString wrappers()
{
    QString text;
    for (const Operation &each : operations()) {
        text += wrapper(each.name, each.parameters);
        // A void operation still has a Response element, with nothing in it. GetRemarks has
        // GetRemarksResponse, which holds GetRemarksResult.
        text += each.result.isEmpty()
                    ? wrapper(each.name + "Response", {})
                    : wrapper(each.name + "Response", {{each.result, each.name + "Result"}});
    }
    return text;
}

QString forEachOperation(const QString &pattern)
{
    QString text;
    for (const Operation &each : operations())
        text += QString(pattern).replace("{name}", each.name).replace("{action}", each.action());
    return text;
}

// The content goes in as markup, so callers escape their text beforehand.
QByteArray envelope(const QString &content)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" +
           content.toUtf8() + "</soap:Body></soap:Envelope>";
}

} // namespace

QString Contract::escaped(const QString &text)
{
    QString written;
    qsizetype plain = 0;
    // Runs one step past the end, so that the last plain run is written by the same code as the
    // others. For "ab", the character 1 and "c", it writes "ab" and the reference at index 2, then
    // "c" at index 4. The size must be tested before text[i] is read.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool isControl =
            i < text.size() && text[i] < u' ' && text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r';
        if (!isControl && i < text.size())
            continue;
        written += xmlText(QStringView(text).sliced(plain, i - plain));
        // Upper case applies to the digits alone, since XML wants the x of a reference in lower
        // case. Character 31 is written with the digits 1F.
        if (isControl)
            written += QStringLiteral("&#x%1;").arg(QString::number(text[i].unicode(), 16).toUpper());
        plain = i + 1;
    }
    return written;
}

const Operation *Contract::operation(const QString &name)
{
    // The match is exact and respects case.
    const auto found = std::ranges::find(operations(), name, &Operation::name);
    return found == operations().end() ? nullptr : &*found;
}

QByteArray Contract::description(const QString &endpoint)
{
    const QString messages = forEachOperation(R"(
  <wsdl:message name="{name}SoapIn"><wsdl:part name="parameters" element="tns:{name}"/></wsdl:message>
  <wsdl:message name="{name}SoapOut"><wsdl:part name="parameters" element="tns:{name}Response"/></wsdl:message>)");
    const QString portType = forEachOperation(R"(
    <wsdl:operation name="{name}">
      <wsdl:input message="tns:{name}SoapIn"/><wsdl:output message="tns:{name}SoapOut"/>
    </wsdl:operation>)");
    // The soapAction stated here is the one that the server compares with the request's header, as
    // both come from action().
    const QString binding = forEachOperation(R"(
    <wsdl:operation name="{name}">
      <soap:operation soapAction="{action}" style="document"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input>
      <wsdl:output><soap:body use="literal"/></wsdl:output>
    </wsdl:operation>)");

    // The six texts are filled in by one arg() call, so a percent sign within one of them is not
    // taken for a placeholder. %1, the namespace, is used both as prefix tns and as target.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:s="http://www.w3.org/2001/XMLSchema"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:tns="%1" targetNamespace="%1">
  <wsdl:types>
    <s:schema elementFormDefault="qualified" targetNamespace="%1">%2
    </s:schema>
  </wsdl:types>%3
  <wsdl:portType name="ServiceSoap">%4
  </wsdl:portType>
  <wsdl:binding name="ServiceSoap" type="tns:ServiceSoap">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>%5
  </wsdl:binding>
  <wsdl:service name="Service">
    <wsdl:port name="ServiceSoap" binding="tns:ServiceSoap"><soap:address location="%6"/></wsdl:port>
  </wsdl:service>
</wsdl:definitions>
)")
        .arg(namespaceUri, wrappers(), messages, portType, binding, endpoint)
        .toUtf8();
}

QByteArray Contract::response(const Operation &operation, const QString &result)
{
    // Name and result go into one arg() call for the result's sake: with chained calls, a result
    // that contains "%2" could be altered.
    const QString content =
        operation.result.isEmpty()
            ? QString()
            : QStringLiteral("<%1Result>%2</%1Result>").arg(operation.name, escaped(result));
    return envelope(QStringLiteral(R"(<%1Response xmlns="%2">%3</%1Response>)")
                        .arg(operation.name, namespaceUri, content));
}

QByteArray Contract::fault(const QString &text)
{
    return envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + escaped(text) +
                    "</faultstring></soap:Fault>");
}
