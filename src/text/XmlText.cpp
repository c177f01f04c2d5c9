#include "XmlText.h"

namespace {

bool isXmlCharacter(QChar character)
{
    const char16_t code = character.unicode();
    if (code < u' ')
        return code == u'\t' || code == u'\n' || code == u'\r';
    return !character.isSurrogate() && code < 0xFFFE;
}

} // namespace

QString xmlText(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character == u'&')
            escaped += u"&amp;";
        else if (character == u'<')
            escaped += u"&lt;";
        else if (character == u'>')
            escaped += u"&gt;";
        else if (isXmlCharacter(character))
            escaped += character;
        else if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            escaped += text.sliced(i++, 2);
    }
    return escaped;
}
