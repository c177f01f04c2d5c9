#include "Password.h"

#include "BuildSettings.h"
#include "Database.h"
#include "DbAdmin.h"
#include "Http.h"
#include "Messages.h"
#include "Numbers.h"

void Password::key(const QString &digit)
{
    m_code += digit;
    emit codeChanged();
}

void Password::clear()
{
    m_code.clear();
    emit codeChanged();
}

void Password::enter()
{
    const bool isRight = typedNumberText(m_code) == BuildSettings::accessCode;
    // Also the right one: this screen stays on the stack, and must not stay unlocked.
    clear();
    if (isRight)
        push(ScreenId::of<DbAdmin>());
}

void Password::compact()
{
    // A reply that arrives meanwhile would find its rows under other numbers.
    if (Http::isBusy())
        return Messages::showFailure(Http::awaitedText());
    try {
        database().compact();
        Messages::showSuccess(tr("تم ضغط قاعدة البيانات."));
    } catch (const DatabaseError &error) {
        // Not into the code box, which would mask it.
        Messages::showFailure(tr("تعذّر ضغط قاعدة البيانات."), error.message());
    }
}
