// Text written piece by piece, for documents of many short pieces.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

/// Makes room ahead, so that each piece costs little more than its copy; QString::append checks much more.
class TextBuilder {
public:
    void append(QStringView text) { std::copy_n(text.data(), text.size(), room(text.size())); }
    void append(QLatin1StringView text)
    {
        std::ranges::transform(text, room(text.size()),
                               [](char latin1) { return QChar::fromLatin1(latin1); });
    }

    /// Decodes UTF-8 as QString::fromUtf8() does, in place, and returns what it appended.
    QStringView appendUtf8(QByteArrayView utf8)
    {
        // No UTF-8 takes more UTF-16 units than it has bytes.
        QChar *const start = room(utf8.size());
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QChar *const end = decoder.appendToBuffer(start, utf8);
        m_size -= utf8.size() - (end - start);
        return {start, end};
    }

    /// Takes back the last characters appended.
    void chop(qsizetype size) { m_size -= size; }

    /// The text so far; the builder is empty again.
    QString take()
    {
        m_text.truncate(std::exchange(m_size, 0));
        return std::exchange(m_text, {});
    }

private:
    /// Where `size` more characters go.
    QChar *room(qsizetype size)
    {
        if (m_size + size > m_text.size())
            m_text.resize(std::max(2 * m_text.size(), m_size + size + 1024));
        return m_text.data() + std::exchange(m_size, m_size + size);
    }

    QString m_text;
    qsizetype m_size = 0;
};
