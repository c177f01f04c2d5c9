// Text as it stands inside the XML documents that the device writes by hand.
#pragma once

#include "TextBuilder.h"

#include <QString>

/// Escapes "&", "<" and ">", and leaves out the characters that XML cannot carry.
QString xmlText(QStringView text);
/// Appends what xmlText() makes of the text.
void appendXmlText(TextBuilder &xml, QStringView text);
