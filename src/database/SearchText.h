// How a typed search meets stored text.
#pragma once

#include <QString>

/// SQL for the text of `column` with the Arabic-Indic digits of both sets as Western digits: a search folds
/// what is typed so (westernDigits), and a name stored with either set is then found by either.
QString westernDigitsOf(const QString &column);
