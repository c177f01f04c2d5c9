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
    appendXmlText(escaped, text);
    return escaped;
}

void appendXmlText(QString &xml, QStringView text)
{
    // Most text needs nothing, so it is copied in runs.
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        const char16_t code = character.unicode();
        const bool isMarkup = code == u'&' || code == u'<' || code == u'>';
        // Below the surrogates every character from the blank on is one that XML carries.
        if (!isMarkup && ((code >= u' ' && code < 0xD800) || isXmlCharacter(character)))
            continue;
        xml.append(text.sliced(run, i - run));
        if (code == u'&')
            xml.append(u"&amp;");
        else if (code == u'<')
            xml.append(u"&lt;");
        else if (code == u'>')
            xml.append(u"&gt;");
        else if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            xml.append(text.sliced(i++, 2));
        run = i + 1;
    }
    xml.append(text.sliced(run));
}
