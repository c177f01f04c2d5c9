#include "Customers.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"

Rows Customers::read() const
{
    return database().rows("SELECT Code, Name, Telephone, Balance FROM Customers");
}

double Customers::newCode() const
{
    return NewCustomerCode(database());
}

void Customers::load(const Row &customer)
{
    m_telephone = customer.isEmpty() ? "" : customer.text("Telephone");
    m_balance = customer.isEmpty() ? "0" : customer.text("Balance");
    emit detailsChanged();
}

void Customers::insert() const
{
    addCustomer(database(), {{"Code", m_code}, {"Name", m_name}, {"Telephone", m_telephone}});
}

void Customers::update() const
{
    changeCustomer(database(), m_code, {{"Name", m_name}, {"Telephone", m_telephone}});
}
