/*
 * Turns each operation of the web service into one call on a shared SoapClient: the method passes
 * the operation's name and arguments, and wraps the SoapCall it gets back in a token typed by the
 * kind of answer. preInitializeService() builds that client from three virtual getters and has to
 * run first, since the operations dereference m_client unchecked. Arguments travel without names,
 * so their order in the braces is all that tells them apart.
 */
#include "_Super_Service.h"

#include "ServiceAddress.h"

using Text = _Super_Service::Text;
using Number = _Super_Service::Number;
using Nothing = _Super_Service::Nothing;

void _Super_Service::preInitializeService()
{
    // The getters are virtual, so this has to run from the derived constructor: during the base's
    // own they would resolve to the versions below, and the address held by Service would be
    // ignored. A second run replaces the client.
    m_client.emplace(getWSDLURL(), getWSDLServiceName(), getWSDLPort());
}

QString _Super_Service::getWSDLServiceName() const
{
    // Together with the port this picks one address in the description; ServiceDescription::read()
    // throws FormatError when it finds no such pair.
    return QStringLiteral("Service");
}

QString _Super_Service::getWSDLPort() const
{
    return QStringLiteral("ServiceSoap");
}

QString _Super_Service::getWSDLURL() const
{
    // Service overrides this with the address it was given, which it has to store before it calls
    // preInitializeService().
    return defaultServiceAddress;
}

Text _Super_Service::GetIAlltemQTY()
{
    // The string is the name that goes to the client, so changing its spelling changes which
    // operation is asked for.
    return Text(m_client->call("GetIAlltemQTY", {}));
}

Text _Super_Service::SaveOrders(const QString &document)
{
    return Text(m_client->call("SaveOrders", {document}));
}

Text _Super_Service::GetWarehouseFormCustomers()
{
    return Text(m_client->call("GetWarehouseFormCustomers", {}));
}

Text _Super_Service::SendMail(const QString &first, const QString &second)
{
    return Text(m_client->call("SendMail", {first, second}));
}

Text _Super_Service::GetCustomerBalance(double customer)
{
    // A double holds whole numbers exactly up to 2^53, so a number beyond the 2147483647 of an int
    // passes unchanged.
    return Text(m_client->call("GetCustomerBalance", {customer}));
}

Text _Super_Service::GetOffers(int salesman)
{
    return Text(m_client->call("GetOffers", {salesman}));
}

Text _Super_Service::GetItemCountForbalances(int salesman)
{
    return Text(m_client->call("GetItemCountForbalances", {salesman}));
}

Text _Super_Service::SaveOffer(double offer, int salesman)
{
    return Text(m_client->call("SaveOffer", {offer, salesman}));
}

Text _Super_Service::GetAllNotese(int salesman)
{
    return Text(m_client->call("GetAllNotese", {salesman}));
}

Text _Super_Service::GetBoneses()
{
    return Text(m_client->call("GetBoneses", {}));
}

Text _Super_Service::GetItemQTY(double item)
{
    return Text(m_client->call("GetItemQTY", {item}));
}

Text _Super_Service::GetRemarks()
{
    return Text(m_client->call("GetRemarks", {}));
}

Nothing _Super_Service::LogItem(int salesman, double item, double mark)
{
    // The token is of void: then() takes a handler without parameters, and one that expects the
    // text does not compile.
    return Nothing(m_client->call("LogItem", {salesman, item, mark}));
}

Text _Super_Service::TestConnection()
{
    return Text(m_client->call("TestConnection", {}));
}

Nothing _Super_Service::LogCustomers(int salesman, double customer, double mark)
{
    return Nothing(m_client->call("LogCustomers", {salesman, customer, mark}));
}

Text _Super_Service::GetStatementOfAccount(double customer)
{
    return Text(m_client->call("GetStatementOfAccount", {customer}));
}

Text _Super_Service::GetAllCustomers(double customer, int device)
{
    // The customer comes before the device here, while GetCustomerCount() starts with the device.
    return Text(m_client->call("GetAllCustomers", {customer, device}));
}

Text _Super_Service::GetItemCount(int salesman, double mark)
{
    // The answer is handed over as text, so a caller that wants a number converts it and deals
    // with text that is none.
    return Text(m_client->call("GetItemCount", {salesman, mark}));
}

Text _Super_Service::SaveItemQTY(const QString &document)
{
    return Text(m_client->call("SaveItemQTY", {document}));
}

Text _Super_Service::GetAllItemCount(int salesman)
{
    return Text(m_client->call("GetAllItemCount", {salesman}));
}

Text _Super_Service::GetAllSalesManItems(double first, double second)
{
    return Text(m_client->call("GetAllSalesManItems", {first, second}));
}

Text _Super_Service::GetCustomerCountForFile(int device, double mark)
{
    return Text(m_client->call("GetCustomerCountForFile", {device, mark}));
}

Text _Super_Service::GetTargets()
{
    return Text(m_client->call("GetTargets", {}));
}

Text _Super_Service::GetAllItemsWithoutPic(double item)
{
    return Text(m_client->call("GetAllItemsWithoutPic", {item}));
}

Text _Super_Service::GetCustomerCount(int device, double mark)
{
    return Text(m_client->call("GetCustomerCount", {device, mark}));
}

Text _Super_Service::GetAllItems(double item)
{
    return Text(m_client->call("GetAllItems", {item}));
}

Text _Super_Service::GetAllManifacturers(double salesman, double mark)
{
    return Text(m_client->call("GetAllManifacturers", {salesman, mark}));
}

Text _Super_Service::GetAllWarehouse()
{
    return Text(m_client->call("GetAllWarehouse", {}));
}

Text _Super_Service::GetAllCategories(int salesman, double mark)
{
    return Text(m_client->call("GetAllCategories", {salesman, mark}));
}

Text _Super_Service::SavePublish(double salesman)
{
    return Text(m_client->call("SavePublish", {salesman}));
}

Text _Super_Service::SaveNewCustomers(const QString &document)
{
    return Text(m_client->call("SaveNewCustomers", {document}));
}

Text _Super_Service::SaveHTML(const QString &html, int salesman)
{
    return Text(m_client->call("SaveHTML", {html, salesman}));
}

Text _Super_Service::SaveImages(const QString &document)
{
    return Text(m_client->call("SaveImages", {document}));
}

Text _Super_Service::GetSalesManSettings(double salesman)
{
    return Text(m_client->call("GetSalesManSettings", {salesman}));
}

Text _Super_Service::GetOfferByCode(double offer)
{
    return Text(m_client->call("GetOfferByCode", {offer}));
}

Text _Super_Service::GetStatementOfAccountForFile(double customer)
{
    return Text(m_client->call("GetStatementOfAccountForFile", {customer}));
}

Number _Super_Service::GenerateFile(int device, bool first, bool second, bool third, bool fourth)
{
    // An empty or non-numeric answer goes to the fault handler, so it is not mistaken for 0. The
    // four flags share a type, so the compiler does not notice a swapped pair.
    return Number(m_client->call("GenerateFile", {device, first, second, third, fourth}));
}

Number _Super_Service::GetMaxPublish(int salesman)
{
    return Number(m_client->call("GetMaxPublish", {salesman}));
}
