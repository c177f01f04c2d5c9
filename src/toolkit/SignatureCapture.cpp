/*
 * Turns pointer movement into segments of a Signature and repaints when that reports a change. The
 * item itself holds just the last position; the strokes live in the Signature, to which it also
 * reports its size.
 */
#include "SignatureCapture.h"

SignatureCapture::SignatureCapture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    // A stroke must not turn into a scroll of whatever holds the pad.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
}

void SignatureCapture::setSignature(Signature *signature)
{
    if (m_signature == signature)
        return;
    if (m_signature)
        m_signature->disconnect(this);
    m_signature = signature;
    if (m_signature)
        connect(m_signature, &Signature::changed, this, [this] { update(); });
    reportSize();
    update();
    emit signatureChanged();
}

void SignatureCapture::paint(QPainter *painter)
{
    if (m_signature)
        m_signature->paint(*painter);
}

void SignatureCapture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    reportSize();
}

void SignatureCapture::mousePressEvent(QMouseEvent *event)
{
    // Not calling the base class leaves the event accepted, so the moves and the release arrive
    // here.
    m_lastPosition = event->position();
}

void SignatureCapture::mouseMoveEvent(QMouseEvent *event)
{
    drawTo(event->position());
}

void SignatureCapture::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap without movement adds a segment of no length here, which is painted as a dot.
    drawTo(event->position());
}

void SignatureCapture::reportSize()
{
    // While the item rounds to an empty size, the signature keeps the last one it was given.
    if (m_signature && !size().toSize().isEmpty())
        m_signature->setPadSize(size());
}

void SignatureCapture::drawTo(QPointF position)
{
    if (m_signature)
        m_signature->add({std::exchange(m_lastPosition, position), position});
}
