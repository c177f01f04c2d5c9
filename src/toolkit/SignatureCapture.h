// The pad on which a signature is drawn. Qt hands it a finger and a stylus as it does the mouse.
#pragma once

#include "Signature.h"

#include <QPointer>
#include <QQuickPaintedItem>

class SignatureCapture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Signature *signature READ signature WRITE setSignature NOTIFY signatureChanged REQUIRED)
public:
    explicit SignatureCapture(QQuickItem *parent = nullptr);

    Signature *signature() const { return m_signature; }
    void setSignature(Signature *signature);

    void paint(QPainter *painter) override;

signals:
    void signatureChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void reportSize();
    void drawTo(QPointF position);

    QPointer<Signature> m_signature;
    QPointF m_lastPosition;
};
