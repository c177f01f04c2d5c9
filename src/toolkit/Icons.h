// The icon table: from an icon's name, or the path that identifies it, to a glyph and a colour.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// `name` is one of the icon font's, such as "cart", or a path of the table, such as
    /// "assets/flag_red.png".
    Q_INVOKABLE QString glyph(const QString &name) const;
    /// The name of the theme colour that the icon has unless its place gives it another.
    Q_INVOKABLE QString tone(const QString &name) const;
};
