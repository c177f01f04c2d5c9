/*
 * Shows one message at a time for static callers and clears it by a timer. While no Messages
 * object exists, the calls do nothing.
 */
#include "Messages.h"

using namespace std::chrono_literals;

Messages::Messages()
{
    s_instance = this;
    m_hide.setSingleShot(true);
    m_hide.callOnTimeout([this] {
        m_text.clear();
        emit changed();
    });
}

Messages::~Messages()
{
    s_instance = nullptr;
}

void Messages::showSuccess(const QString &text)
{
    if (s_instance)
        s_instance->show(text, {}, false);
}

void Messages::showFailure(const QString &text, const QString &detail)
{
    if (s_instance)
        s_instance->show(text, detail, true);
}

void Messages::clear()
{
    if (s_instance && !s_instance->m_text.isEmpty()) {
        s_instance->m_hide.stop();
        s_instance->m_text.clear();
        emit s_instance->changed();
    }
}

void Messages::show(const QString &text, const QString &detail, bool isFailure)
{
    m_text = text;
    m_detail = detail;
    m_isFailure = isFailure;
    // Starting a running timer restarts it, so a failure gets its full 7 seconds even when it
    // replaces a success shown 2 seconds ago.
    m_hide.start(isFailure ? 7s : 3s);
    emit changed();
}
