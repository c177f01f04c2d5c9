// The letter strip of the item-entry screens.
#pragma once

#include <QList>
#include <QString>

struct Letters {
    QString LetterName;
};

inline QList<Letters> letterIndex()
{
    QList<Letters> index;
    for (const QChar letter :
         QStringView(u"#*أبتثجحخدذرزسشصضطظعغفقكلمنهوي1234567890ABCDEFGHIJKLMNOPQRSTUWXYZ#"))
        index.append({letter});
    return index;
}
