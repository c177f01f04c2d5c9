// The catalogue of texts that are looked up by key.
#pragma once

#include <QString>

namespace LocalizedStrings {

/// Makes "ar_JO" the locale of the application's texts. Numbers and dates stay Western.
void useArabic();

QString text(const char *key);

} // namespace LocalizedStrings
