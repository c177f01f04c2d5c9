// What is stored for a text box.
#pragma once

#include <QString>

/// A box that was left alone holds the empty text; a null string would be stored as NULL.
inline QString typedText(const QString &text)
{
    return text.isNull() ? QString("") : text;
}
