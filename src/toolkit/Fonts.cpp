#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

void installFonts()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;

    for (const QFileInfo &file : QDir(":/fonts").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(file.filePath());

    // The Arabic face has no Latin letters; the second family supplies them.
    QFont font(QStringList{"Noto Sans Arabic UI", "Noto Sans"});
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}
