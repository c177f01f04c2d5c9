/*
 * Keeps notes in one table, for one customer or for all, as the subclass's customer() decides.
 * Adding and deleting reload the list only after a successful write, so a failed one leaves the
 * list and the typed text alone.
 */
#include "Notes.h"

#include "Clock.h"
#include "Database.h"
#include "Messages.h"
#include "Schema.h"

#include <QGuiApplication>

Notes::Notes() : RowsView({{"Code", [](const Row &note) { return note.integer("Code"); }}, "Msg", "Dat"})
{
    // Refreshes the list when the application comes back to the foreground, but only while this
    // screen is the active one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isActive())
            activate();
    });
}

void Notes::add()
{
    // A note of nothing is what the second tap of a double tap would store.
    if (m_note.trimmed().isEmpty())
        return Messages::showFailure(tr("اكتب الملاحظة أولاً."));
    const bool stored = tryWrite(tr("تعذّر حفظ الملاحظة."), [this] {
        // On an empty table max() is null, which toInt() turns into 0, the first code. With 4 as
        // the highest, the next is 5.
        const int code = database().value("SELECT max(Code) + 1 FROM MyCustomerNotes").toInt();
        // A note that belongs to no customer is stored under customer 0.
        database().insert("MyCustomerNotes",
                          {code, m_note, Clock::instance().todayText(), customer().value_or(0)});
    });
    if (!stored)
        return;
    m_note = "";
    emit noteChanged();
    reload();
}

void Notes::DeleteCode(int code)
{
    if (tryWrite(tr("تعذّر حذف الملاحظة."),
                 [code] { database().execute("DELETE FROM MyCustomerNotes WHERE Code = ?", {code}); }))
        reload();
}

void Notes::activate()
{
    // Must come before the reload, whose query needs the table.
    tryRead([] { createTable(database(), "MyCustomerNotes"); });
    reload();
}

Rows Notes::read() const
{
    if (const std::optional<double> code = customer())
        return database().rows("SELECT * FROM MyCustomerNotes WHERE Customer = ? ORDER BY Dat", {*code});
    return database().rows("SELECT * FROM MyCustomerNotes ORDER BY Dat");
}
