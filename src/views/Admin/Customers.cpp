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
    database().execute(R"(
        INSERT INTO Customers (Code, Name, Telephone, Balance, Email, X, Y, Cash, Cheque, Picture, Active, MAXBalance,
            Remarks, Sts, Address, CheqBalance, CompanyType, RegNo, IdNo, Managername, City, Fax, Mobile, PaymentType,
            Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2, Sync)
        VALUES (?, ?, ?, 0, '', 0, 0, 0, 0, '', 1, 0, '', ?, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', ?))",
                       {m_code, m_name, m_telephone, CustomerOrigin::Device, CustomerSyncFlag::Waiting});
}

void Customers::update() const
{
    database().execute("UPDATE Customers SET Name = ?, Telephone = ? WHERE Code = ?",
                       {m_name, m_telephone, m_code});
}
