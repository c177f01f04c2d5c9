/*
 * Opens and closes a callout, signalling only real changes.
 */
#include "Callout.h"

#include "TapGuard.h"

void Callout::open()
{
    // Shared by all callouts, so openedAfter() can compare them.
    static quint64 openings = 0;
    if (isOpen())
        return;
    m_openedAs = ++openings;
    TapGuard::screenChanged();
    emit isOpenChanged();
}

void Callout::close()
{
    if (std::exchange(m_openedAs, 0) != 0) {
        TapGuard::screenChanged();
        emit isOpenChanged();
    }
}
