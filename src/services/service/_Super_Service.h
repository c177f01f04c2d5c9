// The operations of the company's web service, spelt as the server spells them.
#pragma once

#include "ServiceCall.h"

// An operation returns at once with a token, and the answer reaches the handlers that then()
// attaches. Text hands the answer over as it came, Number converts it and reports a fault when
// that fails, Nothing passes no value.
class _Super_Service {
    Q_DISABLE_COPY_MOVE(_Super_Service)
public:
    using Text = ServiceCall<QString>;
    using Number = ServiceCall<double>;
    using Nothing = ServiceCall<void>;

    virtual ~_Super_Service() = default;

    /// The address of the service description.
    QString address() const { return m_client->address(); }

    Text GetIAlltemQTY();
    Text SaveOrders(const QString &document);
    Text GetWarehouseFormCustomers();
    // Both arguments are strings, so the compiler does not notice a swapped pair.
    Text SendMail(const QString &first, const QString &second);
    Text GetCustomerBalance(double customer);
    Text GetOffers(int salesman);
    Text GetItemCountForbalances(int salesman);
    Text SaveOffer(double offer, int salesman);
    Text GetAllNotese(int salesman);
    Text GetBoneses();
    Text GetItemQTY(double item);
    Text GetRemarks();
    Nothing LogItem(int salesman, double item, double mark);
    Text TestConnection();
    Nothing LogCustomers(int salesman, double customer, double mark);
    Text GetStatementOfAccount(double customer);
    Text GetAllCustomers(double customer, int device);
    Text GetItemCount(int salesman, double mark);
    Text SaveItemQTY(const QString &document);
    Text GetAllItemCount(int salesman);
    Text GetAllSalesManItems(double first, double second);
    Text GetCustomerCountForFile(int device, double mark);
    Text GetTargets();
    Text GetAllItemsWithoutPic(double item);
    Text GetCustomerCount(int device, double mark);
    Text GetAllItems(double item);
    Text GetAllManifacturers(double salesman, double mark);
    Text GetAllWarehouse();
    Text GetAllCategories(int salesman, double mark);
    Text SavePublish(double salesman);
    Text SaveNewCustomers(const QString &document);
    Text SaveHTML(const QString &html, int salesman);
    Text SaveImages(const QString &document);
    Text GetSalesManSettings(double salesman);
    Text GetOfferByCode(double offer);
    Text GetStatementOfAccountForFile(double customer);
    Number GenerateFile(int device, bool first, bool second, bool third, bool fourth);
    Number GetMaxPublish(int salesman);

protected:
    // Leaves m_client empty, because the getters below cannot reach the derived class while the
    // base is being constructed.
    _Super_Service() = default;

    /// Fixes the address and starts loading the description. The derived class's constructor calls it.
    virtual void preInitializeService();
    // The three getters are read while preInitializeService() builds the client; a value that
    // changes later does not reach it.
    virtual QString getWSDLServiceName() const;
    virtual QString getWSDLPort() const;
    virtual QString getWSDLURL() const;

private:
    // Optional because it can be built only once the derived class has its address. address() and
    // the operations dereference it without a check, so using them before preInitializeService()
    // is undefined behaviour.
    std::optional<SoapClient> m_client;
};
