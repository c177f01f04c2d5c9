// Taking one picture with the camera. ViewfinderPopup draws it.
#pragma once

#include "Callout.h"

#include <QUrl>

class Viewfinder : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
public:
    using Callout::Callout;

    /// Opens the viewfinder; on a device without a camera, says so.
    Q_INVOKABLE void take();
    Q_INVOKABLE void preview(QObject *videoOutput);
    Q_INVOKABLE void shoot();

signals:
    void taken(const QUrl &file);
};
