#include "LogIn.h"

#include "Connection.h"
#include "Database.h"
#include "Schema.h"
#include "Screen.h"

void LogIn::start()
{
    Connection::StaticLoged = true;
    Connection::Litems = letterIndex();
    try {
        auto connection = std::make_shared<Database>(Connection::Connection);
        m_report = BuildDB(*connection);
        Connection::sqlConnection = std::move(connection);
        m_failed = false;
    } catch (const DatabaseError &error) {
        m_report = error.message();
        m_failed = true;
    }
    emit reportChanged();
    if (!m_failed)
        push(Screen::VendaroHomeView);
}
