// The device's camera.
#pragma once

#include "Replaceable.h"

#include <QObject>
#include <QUrl>

#include <functional>

class Camera : public Replaceable<Camera> {
public:
    static Camera &native();

    virtual bool isAvailable() const = 0;
    /// Shows what the camera sees on the video output, and runs until that is destroyed.
    virtual void start(QObject *videoOutput) = 0;
    /// Takes one picture into a new file. `done` gets its address, or an empty one after a failure; it is not
    /// called once `context` is gone.
    virtual void capture(QObject *context, std::function<void(const QUrl &)> done) = 0;
};
