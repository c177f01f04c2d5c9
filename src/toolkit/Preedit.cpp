/*
 * Asks the input method to commit first, and sends the focused object the text itself if some is
 * still left.
 */
#include "Preedit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QQuickWindow>

void commitPreedit(QQuickWindow &window)
{
    QObject *focus = window.focusObject();
    if (!focus || focus->property("preeditText").toString().isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    // Not every keyboard commits when asked, and without one nobody does.
    if (const QString preedit = focus->property("preeditText").toString(); !preedit.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(preedit);
        // Sent rather than posted, so the box has handled it before the caller goes on.
        QCoreApplication::sendEvent(focus, &commit);
    }
}
