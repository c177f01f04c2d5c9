// Damaging XML. Most changes leave it well formed, so that they reach the code behind the parser.
#pragma once

#include "Round.h"

#include <QByteArrayList>

// Makes broken variants of an XML text by picking a random place and damaging what follows it:
// cutting, overwriting, nesting, dropping or doubling elements, or putting in an awkward value.
// mutated() works on a copy and calls mutateOnce() until enough has changed; mutateOnce() takes
// its values from awkwardValue().
inline QByteArray awkwardValue(Dice &dice)
{
    static const QByteArrayList values =
        QByteArray("| |0|-1|2|-0|0.5|1001|NaN|INF|-Infinity|1e308|-1e999|1e-320|2147483648|-2147483649|"
                   "9223372036854775808|0x7fffffffff|true|null|'|';--|%1%2%n|&lt;img src='x'&gt;|&#x202E;|"
                   "١٢٣|😀|31/02/2026|0000-00-00T99:99|====|iVBORw0KGgo=|/9j/4AAQ|tns:|:|../..")
            .split('|');
    return dice.oneIn(40) ? QByteArray(5000, '9') : dice.pick(values);
}

inline void mutateOnce(QByteArray &xml, Dice &dice)
{
    // Needs a text that is not empty, which mutated() checks before each call.
    const qsizetype at = dice.below(xml.size());
    // What lies between the next `opening` and the `closing` after it.
    const auto replaceBetween = [&](const char *opening, char closing, const QByteArray &value) {
        const qsizetype found = xml.indexOf(opening, at);
        const qsizetype from = found + qstrlen(opening);
        if (const qsizetype to = xml.indexOf(closing, from); found >= 0 && to >= 0)
            xml.replace(from, to - from, value);
    };
    // The element that the next end tag closes.
    const auto repeatElement = [&](int times) {
        const qsizetype endTag = xml.indexOf("</", at);
        const qsizetype end = xml.indexOf('>', endTag) + 1;
        if (endTag < 0 || end == 0)
            return;
        // For "</Code>" this looks backwards for "<Code", so that an opening tag with attributes
        // is found too.
        const qsizetype start = xml.lastIndexOf('<' + xml.mid(endTag + 2, end - endTag - 3), endTag);
        if (start >= 0)
            xml.replace(start, end - start, xml.mid(start, end - start).repeated(times));
    };

    switch (dice.below(16)) {
    case 0:
        return xml.truncate(at);
    case 1:
        xml[at] = static_cast<char>(dice.below(256));
        return;
    case 2:
        xml.insert(at, xml.mid(dice.below(xml.size()), dice.below(80)));
        return;
    case 3: {
        // The rare great depth tries code that recurses once per level.
        const int depth = dice.oneIn(20) ? 20000 : 3;
        return replaceBetween(">", '<',
                              QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth));
    }
    case 4:
    case 5:
    case 6:
        return repeatElement(0);
    case 7:
        return repeatElement(2);
    case 8:
    case 9:
        // An attribute, or one of the values of a data file's statement.
        return xml.indexOf("=\"", at) >= 0 ? replaceBetween("=\"", '"', awkwardValue(dice))
                                           : replaceBetween(", ", ',', awkwardValue(dice));
    default:
        // The text just before the next end tag: in "<Code>1</Code>" only the "1" is replaced.
        // This takes six of the sixteen cases.
        if (const qsizetype end = xml.indexOf("</", at); end > 0) {
            const qsizetype start = xml.lastIndexOf('>', end) + 1;
            xml.replace(start, end - start, awkwardValue(dice));
        }
    }
}

inline QByteArray mutated(const QByteArray &original, Dice &dice)
{
    QByteArray xml = original;
    // One to four changes. A change may find nothing to act on, so the loop goes on past its count
    // while the text still equals the original.
    for (int left = 1 + dice.below(4); !xml.isEmpty() && (left > 0 || xml == original); --left)
        mutateOnce(xml, dice);
    return xml;
}
