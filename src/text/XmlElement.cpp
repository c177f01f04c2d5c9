/*
 * Builds a tree of elements from an XML stream and decodes Base64. A whole document passes through
 * enterRoot(), read() and finish(), the same steps that a caller with a large document takes one
 * by one. Errors, including those raised here, are kept in the reader until throwOnError() turns
 * them into a FormatError.
 */
#include "XmlElement.h"

#include "XmlCharacters.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Bounds the recursion of readElement(), and with it the stack that a document can use.
constexpr int deepestNesting = 64;
// Shared by child() and firstChild() as their answer for "none", so lookups can be chained without
// a check at each step.
const XmlElement nullElement;

void throwOnError(const QXmlStreamReader &reader)
{
    if (reader.hasError()) {
        throw FormatError(QCoreApplication::translate("Xml", "البيانات ليست بصيغة XML سليمة (السطر %1): %2")
                              .arg(reader.lineNumber())
                              .arg(reader.errorString()));
    }
}

// The reader must stand on the start of the element, and is left on its end. Nested calls consume
// their own end elements, so the loop stops at the right one.
XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    // Raising an error makes atEnd() true: the loop is skipped and throwOnError() throws.
    if (depth > deepestNesting)
        reader.raiseError("Elements are nested too deeply.");

    XmlElement element{reader.name().toString(), QStringLiteral(""), reader.attributes()};
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    throwOnError(reader);
    return element;
}

XmlElement readDocument(QXmlStreamReader &&reader)
{
    XmlElement::enterRoot(reader);
    XmlElement root = XmlElement::read(reader);
    // Reads past the root, so that a second root or stray text behind it is refused.
    XmlElement::finish(reader);
    return root;
}

} // namespace

XmlElement XmlElement::parse(const QString &document)
{
    // An XML declaration is accepted only at the very start, so leading blanks must go.
    return readDocument(QXmlStreamReader(withoutForbiddenCharacters(document.trimmed())));
}

XmlElement XmlElement::parse(const QByteArray &document)
{
    // The filter reads UTF-8; UTF-16 starts with a byte-order mark or a zero byte.
    const bool isUtf16 =
        document.size() >= 2 && (document[0] == '\0' || document[1] == '\0' ||
                                 document.startsWith("\xFF\xFE") || document.startsWith("\xFE\xFF"));
    return readDocument(QXmlStreamReader(isUtf16 ? document : withoutForbiddenCharacters(document)));
}

void XmlElement::enterRoot(QXmlStreamReader &reader)
{
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        if (reader.isDTD())
            reader.raiseError("A document type is not accepted.");
    }
    throwOnError(reader);
}

XmlElement XmlElement::read(QXmlStreamReader &reader)
{
    // Depth counts from the element read, not from the document's root.
    return readElement(reader, 0);
}

void XmlElement::finish(QXmlStreamReader &reader)
{
    while (!reader.atEnd())
        reader.readNext();
    throwOnError(reader);
}

QString XmlElement::attribute(QAnyStringView key) const
{
    return attributes.value(key.toString()).toString();
}

const XmlElement &XmlElement::child(QAnyStringView childName) const
{
    const auto found =
        std::ranges::find_if(children, [&](const XmlElement &each) { return childName == each.name; });
    return found == children.end() ? nullElement : *found;
}

const XmlElement &XmlElement::firstChild() const
{
    return children.empty() ? nullElement : children.front();
}

QByteArray fromBase64(const QString &text)
{
    QByteArray letters = text.toLatin1();
    // The strict decoding below would refuse these.
    letters.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto result =
        QByteArray::fromBase64Encoding(std::move(letters), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw FormatError(QCoreApplication::translate("Xml", "الصورة ليست بترميز Base64 سليم."));
    return result.decoded;
}
