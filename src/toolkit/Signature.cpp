/*
 * Collects line segments and draws them on a rounded pad. SignatureImageText() exports through the
 * same paint() that a pad on the screen uses, at the size last given to setPadSize().
 */
#include "Signature.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor paper(0xFF, 0xFE, 0xFE);
constexpr qreal cornerRadius = 12.5;
constexpr qreal strokeWidth = 2;
constexpr qsizetype base64LineLength = 76;

} // namespace

void Signature::add(const QLineF &segment)
{
    m_segments.append(segment);
    emit changed();
}

void Signature::clear()
{
    m_segments.clear();
    emit changed();
}

void Signature::paint(QPainter &painter) const
{
    QPainterPath pad;
    pad.addRoundedRect(QRectF({}, m_padSize), cornerRadius, cornerRadius);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(pad, paper);
    // Keeps strokes out of the rounded corners, which stay clear in the exported picture.
    painter.setClipPath(pad, Qt::IntersectClip);
    painter.setPen(QPen(Qt::black, strokeWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &segment : m_segments) {
        // A line of no length draws nothing, and a name's dots would be lost.
        if (segment.isNull())
            painter.drawPoint(segment.p1());
        else
            painter.drawLine(segment);
    }
}

QString Signature::SignatureImageText() const
{
    QImage picture(m_padSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        paint(painter);
    }
    QBuffer png;
    picture.save(&png, "PNG");

    const QByteArray base64 = png.data().toBase64();
    QByteArrayList lines;
    // With <=, a text of exactly 152 characters gets an empty third line, and so a final line
    // feed; one of 100 splits into 76 and 24 without it.
    for (qsizetype at = 0; at <= base64.size(); at += base64LineLength)
        lines.append(base64.mid(at, base64LineLength));
    return QString::fromLatin1(lines.join('\n'));
}
