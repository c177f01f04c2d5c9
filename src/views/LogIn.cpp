#include "LogIn.h"

#include "Connection.h"
#include "Database.h"
#include "Navigator.h"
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
    if (m_failed)
        return;
    // The entry screens open at a tap, a page of lists that takes longer to make than a tap may wait. They
    // read the file's tables, which a new device has only from now on.
    navigator()->setMadeAhead({Screen::gridView, Screen::ListViewTab, Screen::ItemView, Screen::Counting,
                               Screen::Cataloge, Screen::ListView});
    push(Screen::VendaroHomeView);
}
