#include "XmlText.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<bool, 128> plainAscii = [] {
    std::array<bool, 128> plain{};
    for (char16_t code = u' '; code < 128; ++code)
        plain[code] = code != u'&' && code != u'<' && code != u'>';
    plain[u'\t'] = plain[u'\n'] = plain[u'\r'] = true;
    return plain;
}();

/// Whether XML carries the character as it is: no markup, no surrogate and no character that XML forbids.
bool standsAsItIs(char16_t code)
{
    return code < 128 ? plainAscii[code] : code < 0xD800 || (code >= 0xE000 && code < 0xFFFE);
}

constexpr qsizetype blockSize = 32;

/// Whether a block of text stands as it is. It is checked without a branch for each character, which the
/// compiler makes a few vector instructions, so that a long text such as a signature costs little more than
/// its copy.
bool isPlainBlock(const char16_t *block)
{
    unsigned needsLook = 0;
    for (qsizetype i = 0; i < blockSize; ++i) {
        const char16_t code = block[i];
        needsLook |= (code < u' ') | (code >= 0xD800) | (code == u'&') | (code == u'<') | (code == u'>');
    }
    return needsLook == 0;
}

/// The first character from `at` on that XML does not carry as it is, or `end`. Most text has none, so it is
/// looked through a block at a time, and a block that needs a look character by character.
const char16_t *firstToEscape(const char16_t *at, const char16_t *const end)
{
    for (; end - at >= blockSize; at += blockSize) {
        if (isPlainBlock(at))
            continue;
        if (const char16_t *found = std::find_if_not(at, at + blockSize, standsAsItIs);
            found != at + blockSize)
            return found;
    }
    return std::find_if_not(at, end, standsAsItIs);
}

} // namespace

QString xmlText(QStringView text)
{
    TextBuilder escaped;
    appendXmlText(escaped, text);
    return escaped.take();
}

void appendXmlText(TextBuilder &xml, QStringView text)
{
    // What needs nothing is copied in runs.
    const char16_t *const end = text.utf16() + text.size();
    const char16_t *run = text.utf16();
    for (const char16_t *at = firstToEscape(run, end); at != end; at = firstToEscape(run, end)) {
        xml.append(QStringView(run, at));
        if (*at == u'&')
            xml.append(QLatin1StringView("&amp;"));
        else if (*at == u'<')
            xml.append(QLatin1StringView("&lt;"));
        else if (*at == u'>')
            xml.append(QLatin1StringView("&gt;"));
        else if (QChar::isHighSurrogate(*at) && at + 1 != end && QChar::isLowSurrogate(at[1]))
            xml.append(QStringView(at++, 2));
        run = at + 1;
    }
    xml.append(QStringView(run, end));
}

void appendXmlText(TextBuilder &xml, QByteArrayView utf8)
{
    // Decoded where it goes: most text needs nothing more. Text that does is rare, and is taken back to be
    // escaped.
    const QStringView decoded = xml.appendUtf8(utf8);
    const char16_t *const end = decoded.utf16() + decoded.size();
    if (firstToEscape(decoded.utf16(), end) == end)
        return;
    const QString text = decoded.toString();
    xml.chop(text.size());
    appendXmlText(xml, text);
}
