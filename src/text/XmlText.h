// Text as it stands inside the XML documents that the device writes by hand.
#pragma once

#include "TextBuilder.h"

#include <QString>

/// Escapes "&", "<" and ">", and leaves out the characters that XML cannot carry.
QString xmlText(QStringView text);
/// Appends what xmlText() makes of the text.
void appendXmlText(TextBuilder &xml, QStringView text);
/// Appends what xmlText() makes of the text in UTF-8, as QString::fromUtf8() reads it.
void appendXmlText(TextBuilder &xml, QByteArrayView utf8);
