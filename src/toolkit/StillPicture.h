// One picture, from its bytes or its file address. Lists use an image provider instead.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

class StillPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    /// There is no source, or it is no picture.
    Q_PROPERTY(bool isBlank READ isBlank NOTIFY sourceChanged)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    bool isBlank() const { return m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();

private:
    QVariant m_source;
    QImage m_image;
};
