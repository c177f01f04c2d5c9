/*
 * Lists customers and fills the editor's form, checking that a new customer's code is free before
 * the inherited save runs. The balance is read for the form but is not among the fields handed on
 * for storing.
 */
#include "Customers.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "Messages.h"
#include "Numbers.h"

Rows Customers::read() const
{
    return database().rows("SELECT Code, Name, Telephone, Balance FROM Customers");
}

void Customers::save()
{
    // Codes too large to count on leave no next one, and the customer would not be stored.
    double code = 0;
    bool isTaken = false;
    // Changing an existing customer skips the check, as his code stays. For a new one,
    // RecordEditor::save() calls newCode() again when it writes.
    if (isNew() && !tryRead([&] { isTaken = isCustomerCodeTaken(database(), code = newCode()); }))
        return;
    if (isTaken)
        return Messages::showFailure(tr("الرقم %1 مستخدم لزبون آخر، فلم يُحفظ الزبون.").arg(numberText(code)));
    RecordEditor::save();
}

double Customers::newCode() const
{
    return NewCustomerCode(database());
}

void Customers::load(const Row &customer)
{
    // An empty row asks for the defaults of a new record.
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
