/*
 * Drops forbidden characters from UTF-16 text, from UTF-8 bytes and from a device read in chunks.
 * Both in-memory functions walk the input once and copy what may stay, asking forbiddenReference()
 * at each "&". The device filter runs the byte function over each chunk, after holding back an
 * unfinished tail in m_pending. Clean bytes wait in m_clean until the reader takes them.
 */
#include "XmlCharacters.h"

#include <optional>

namespace {

/// "&#" and at most this many letters before the ";".
constexpr qsizetype longestReference = 12;
constexpr qint64 chunkSize = 64 * 1024;

// Halves of a surrogate pair count as forbidden, so callers with UTF-16 must recognise whole pairs
// first.
bool isForbidden(char32_t code)
{
    if (code < U' ')
        return code != U'\t' && code != U'\n' && code != U'\r';
    return (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
}

/// The length of a character reference to a forbidden character at `at`, if there is one.
template <typename Unit>
std::optional<qsizetype> forbiddenReference(const Unit *text, qsizetype size, qsizetype at)
{
    qsizetype i = at + 2;
    if (i > size || text[at] != '&' || text[at + 1] != '#')
        return {};
    // XML knows only the small "x" as the mark of a hexadecimal reference.
    const bool isHex = i < size && (text[i] == 'x');
    i += isHex;
    char32_t code = 0;
    const qsizetype firstDigit = i;
    for (; i < size && i - at < longestReference && text[i] != ';'; ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        int digit = -1;
        if (unit >= '0' && unit <= '9')
            digit = static_cast<int>(unit - '0');
        else if (isHex && (unit | 0x20) >= 'a' && (unit | 0x20) <= 'f')
            digit = static_cast<int>((unit | 0x20) - 'a' + 10);
        if (digit < 0)
            return {};
        code = code * (isHex ? 16 : 10) + digit;
    }
    if (i == firstDigit || i >= size || text[i] != ';' || !isForbidden(code))
        return {};
    // For "&#xB;" the digits give 11, a forbidden code, and the ";" stands at offset 4, so the
    // length is 5. A reference to an allowed character gives nothing and stays in the text.
    return i + 1 - at;
}

} // namespace

QString withoutForbiddenCharacters(QStringView text)
{
    QString clean;
    clean.reserve(text.size());
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit == u'&') {
            if (const auto length = forbiddenReference(units, size, i)) {
                // The loop's own step passes the last character of the reference.
                i += *length - 1;
                continue;
            }
        }
        // A pair is kept whole here; a half without its partner goes on to isForbidden() and is
        // dropped.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            clean.append(text.sliced(i++, 2));
            continue;
        }
        if (!isForbidden(unit))
            clean.append(QChar(unit));
    }
    return clean;
}

QByteArray withoutForbiddenCharacters(QByteArrayView utf8)
{
    QByteArray clean;
    clean.reserve(utf8.size());
    const char *bytes = utf8.data();
    const qsizetype size = utf8.size();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '&') {
            if (const auto length = forbiddenReference(bytes, size, i)) {
                i += *length - 1;
                continue;
            }
        }
        // U+FFFE and U+FFFF; a byte below 0x20 is never part of a longer sequence.
        if (byte == 0xEF && i + 2 < size && static_cast<unsigned char>(bytes[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(bytes[i + 2]) | 1) == 0xBF) {
            i += 2;
            continue;
        }
        // Bytes from 0x80 up pass this test, so longer UTF-8 sequences are copied byte by byte.
        if (!isForbidden(byte))
            clean.append(static_cast<char>(byte));
    }
    return clean;
}

ForbiddenCharacterFilter::ForbiddenCharacterFilter(QIODevice &source) : m_source(source)
{
    open(ReadOnly | Unbuffered);
}

qint64 ForbiddenCharacterFilter::bytesAvailable() const
{
    // Unfiltered bytes count in full, though some may still be dropped.
    return m_clean.size() - m_cleanRead + m_pending.size() + m_source.bytesAvailable();
}

qint64 ForbiddenCharacterFilter::readData(char *data, qint64 room)
{
    // Repeats because a chunk may be filtered away or held back entirely, which leaves nothing to
    // hand out yet.
    while (m_cleanRead == m_clean.size()) {
        const QByteArray chunk = m_source.read(chunkSize);
        // An empty read counts as the end of the source. What is still pending is then filtered
        // without holding anything back.
        const bool atEnd = chunk.isEmpty();
        if (atEnd && m_pending.isEmpty())
            return -1;
        m_pending += chunk;

        // Keep back what the next chunk may complete: a reference, or the start of U+FFFE.
        qsizetype cut = m_pending.size();
        if (!atEnd) {
            const qsizetype ampersand = m_pending.lastIndexOf('&');
            // A chunk that ends in "&#x" is cut before the "&", so that a "B;" at the head of the
            // next chunk completes the reference and the whole of it is dropped.
            if (ampersand >= 0 && cut - ampersand < longestReference && m_pending.indexOf(';', ampersand) < 0)
                cut = ampersand;
            // The sequence has three bytes, so an unfinished one starts at the last byte or the
            // one before it.
            for (qsizetype tail = 1; tail <= 2 && tail <= m_pending.size(); ++tail) {
                if (static_cast<unsigned char>(m_pending[m_pending.size() - tail]) == 0xEF)
                    cut = std::min(cut, m_pending.size() - tail);
            }
        }
        m_clean = withoutForbiddenCharacters(QByteArrayView(m_pending).first(cut));
        m_cleanRead = 0;
        m_pending.remove(0, cut);
    }
    const qint64 count = std::min(room, m_clean.size() - m_cleanRead);
    std::copy_n(m_clean.constData() + m_cleanRead, count, data);
    m_cleanRead += count;
    return count;
}
