/*
 * Runs a list beside a form, leaving the form's extra fields and the writes to subclasses. Showing
 * the screen reloads the list and starts an empty record; choose() switches the form to a listed
 * one. save() inserts or updates in one transaction, then calls stored() and begins a new record.
 */
#include "RecordEditor.h"

#include "Messages.h"
#include "Numbers.h"
#include "Password.h"
#include "Screen.h"

QString RecordEditor::codeText() const
{
    return numberText(m_code);
}

void RecordEditor::choose(int row)
{
    const Row record = rows()->at(row);
    // Loaded first, so that after a failed read the code, name and selection still belong to the
    // previous record.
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
    // A second tap finds the form emptied for the next record.
    if (m_name.trimmed().isEmpty())
        return Messages::showFailure(tr("أدخل الاسم أولاً."));
    const bool stored = tryWrite(tr("تعذّر الحفظ، ولم يتغيّر شيء."), [this] {
        if (!m_isNew)
            return update();
        m_code = newCode();
        insert();
    });
    if (stored) {
        Messages::showSuccess(tr("تم الحفظ."));
        this->stored();
        // Must follow stored(), which may still need m_code and isNew() as they were for the save.
        startNew();
    }
}

void RecordEditor::leave()
{
    // Maintenance lies under the editor: the back action must not lead into it past the access code.
    finish(Password::staticMetaObject.className());
    push(Screen::VendaroHomeView);
}

double RecordEditor::newCode() const
{
    QList<double> codes;
    for (const Row &record : listed())
        codes.append(record.number("Code"));
    const auto counted = static_cast<double>(codes.size() + 1);
    // Codes 1, 2, 5 give 4, which is free; codes 1, 3 give 3, which is taken, so the result is 4.
    // An empty list gives 1.
    return codes.contains(counted) ? std::ranges::max(codes) + 1 : counted;
}

void RecordEditor::activate()
{
    reload();
    startNew();
}

void RecordEditor::startNew()
{
    m_name = "";
    m_isNew = true;
    rows()->setCurrentRow(-1);
    tryRead([this] {
        load({});
        m_code = newCode();
    });
    emit formChanged();
}
