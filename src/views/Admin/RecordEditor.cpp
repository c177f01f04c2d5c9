#include "RecordEditor.h"

#include "Database.h"
#include "Numbers.h"
#include "Screen.h"

QString RecordEditor::codeText() const
{
    return numberText(m_code);
}

void RecordEditor::choose(int row)
{
    const Row record = rows()->at(row);
    if (!tryRead([&] { load(record); }))
        return;
    rows()->setCurrentRow(row);
    m_code = record.number("Code");
    m_name = record.text("Name");
    m_isNew = false;
    emit formChanged();
}

void RecordEditor::save()
{
    const bool stored = tryWrite(tr("تعذّر الحفظ، ولم يتغيّر شيء."), [this] {
        if (!m_isNew)
            return update();
        m_code = newCode();
        insert();
    });
    if (stored)
        startNew();
}

void RecordEditor::leave()
{
    push(Screen::VendaroHomeView);
}

double RecordEditor::countedCode(const char *table, const char *column)
{
    const QString sql =
        "SELECT CASE WHEN (SELECT count(*) + 1 FROM %1) IN (SELECT %2 FROM %1) THEN max(%2) + 1 "
        "ELSE count(*) + 1 END FROM %1";
    return database().value(sql.arg(table, column)).toDouble();
}

void RecordEditor::startNew()
{
    m_name = "";
    m_isNew = true;
    reload();
    tryRead([this] {
        load({});
        m_code = newCode();
    });
    emit formChanged();
}
