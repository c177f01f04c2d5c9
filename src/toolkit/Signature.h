// What was drawn on a signature pad. Its screen owns it, so it outlives the pad's layout.
#pragma once

#include <QLineF>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QPainter;

class Signature : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
public:
    using QObject::QObject;

    void setPadSize(QSizeF size) { m_padSize = size; }
    void add(const QLineF &segment);
    Q_INVOKABLE void clear();
    bool isEmpty() const { return m_segments.isEmpty(); }

    void paint(QPainter &painter) const;
    /// The pad as a PNG picture of its own size, in Base64 with a line feed after every 76 characters.
    QString SignatureImageText() const;

signals:
    void changed();

private:
    QSizeF m_padSize{1, 1};
    QList<QLineF> m_segments;
};
