// Reading XML that comes from outside the device.
#pragma once

#include <QXmlStreamReader>

#include <stdexcept>
#include <vector>

/// What text that cannot be read, as XML or as Base64, is thrown as.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// An element with everything in it. Names are local names, matched with regard to case.
struct XmlElement {
    /// The root of a whole document; blanks around a text are ignored, and so are the characters that XML 1.0
    /// cannot carry.
    static XmlElement parse(const QString &document);
    static XmlElement parse(const QByteArray &document);

    /// For a document too large to hold: enterRoot(), read() for each child wanted, then finish().
    /// A document type is refused, because its entities can expand without bound.
    static void enterRoot(QXmlStreamReader &reader);
    static XmlElement read(QXmlStreamReader &reader);
    static void finish(QXmlStreamReader &reader);

    bool isNull() const { return name.isEmpty(); }
    QString attribute(QAnyStringView key) const;
    /// The first child of that name; a null element when there is none.
    const XmlElement &child(QAnyStringView childName) const;
    const XmlElement &firstChild() const;

    QString name;
    /// Null only in a null element.
    QString text;
    QXmlStreamAttributes attributes;
    std::vector<XmlElement> children;
};

/// Blanks and line breaks are skipped; anything else that is not Base64 is thrown.
QByteArray fromBase64(const QString &text);
