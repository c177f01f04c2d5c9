#include "WholeFile.h"

bool WholeFile::open()
{
    // Buffered, a full disk shows only when the buffer is flushed, and commit() takes no notice of it.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    m_failure = m_file.errorString();
    return false;
}

void WholeFile::write(const QByteArray &bytes)
{
    if (m_failure.isEmpty() && m_file.write(bytes) != bytes.size())
        m_failure = m_file.errorString();
}

QString WholeFile::commit()
{
    if (m_failure.isEmpty() && m_file.error() != QFileDevice::NoError)
        m_failure = m_file.errorString();
    if (!m_failure.isEmpty()) {
        m_file.cancelWriting();
        return m_failure;
    }
    return m_file.commit() ? QString() : m_file.errorString();
}
