/*
 * Turns an icon's name, or an image path listed in a table, into a character of the icon font and
 * the name of a colour. Both public methods look the name up through pictureFor(), so one table
 * row settles icon and colour together. The characters are read from the font's style sheet at the
 * first call of glyph() and kept from then on.
 */
#include "Icons.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

struct Picture {
    QString icon;
    QString tone = "accent";
};

Picture pictureFor(const QString &name)
{
    static const QHash<QString, Picture> paths = {
        {"assets/Note1(1).png", {"message-outline", "muted"}},
        {"assets/Note2(2).png", {"message-text"}},
        {"assets/accept.png", {"check-circle"}},
        {"assets/assets/Offer.png", {"sale"}},
        {"assets/book_blue_previous.png", {"undo-variant"}},
        {"assets/briefcase.png", {"briefcase"}},
        {"assets/calculator.png", {"calculator"}},
        {"assets/camera2.png", {"camera"}},
        {"assets/chart_pie.png", {"chart-pie"}},
        {"assets/file_edit.png", {"clipboard-check"}},
        {"assets/flag_red.png", {"flag", "danger"}},
        {"assets/flag_yellow.png", {"flag", "warning"}},
        {"assets/form_green.png", {"bank"}},
        {"assets/form_yellow.png", {"file-document"}},
        {"assets/history.png", {"timer-sand"}},
        {"assets/inbox.png", {"comment-outline"}},
        {"assets/inbox_into.png", {"comment-text"}},
        {"assets/kuser.png", {"account-card-details"}},
        {"assets/money_envelope.png", {"cash-multiple"}},
        {"assets/note1.png", {"view-grid"}},
        {"assets/note2.png", {"view-carousel"}},
        {"assets/note3.png", {"view-list"}},
        {"assets/office_folders(5).png", {"history"}},
        {"assets/package(2).png", {"coin"}},
        {"assets/remove.png", {"close-circle", "muted"}},
        {"assets/report.png", {"factory"}},
        {"assets/target.png", {"target"}},
    };
    // A name outside the table stands for itself with the default tone: "cart" gives the icon
    // "cart" in "accent".
    return paths.value(name, {name});
}

/// The icon font's style sheet is its list of names.
QHash<QString, QString> readGlyphs()
{
    QFile styleSheet(":/fonts/materialdesignicons.css");
    styleSheet.open(QIODevice::ReadOnly);
    // Captures the icon's name and its hexadecimal code, with one colon or two before "before".
    // Only upper-case hex digits match.
    const QRegularExpression rule(R"(\.mdi-([a-z0-9-]+)::?before \{\s*content: "\\([0-9A-F]+))");

    QHash<QString, QString> glyphs;
    for (const QRegularExpressionMatch &match : rule.globalMatch(QString::fromUtf8(styleSheet.readAll()))) {
        // Kept as 32 bits because a code above FFFF does not fit one QChar; fromUcs4() then makes
        // a surrogate pair of it.
        const char32_t code = match.captured(2).toUInt(nullptr, 16);
        glyphs.insert(match.captured(1), QString::fromUcs4(&code, 1));
    }
    return glyphs;
}

} // namespace

QString Icons::glyph(const QString &name) const
{
    static const QHash<QString, QString> glyphs = readGlyphs();
    const QString glyph = glyphs.value(pictureFor(name).icon);
    // An empty name means that no icon is wanted, so it gives an empty glyph without a warning.
    if (glyph.isEmpty() && !name.isEmpty())
        qWarning("No icon is named %s", qPrintable(name));
    return glyph;
}

QString Icons::tone(const QString &name) const
{
    return pictureFor(name).tone;
}
