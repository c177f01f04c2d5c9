/*
 * Opens the camera viewfinder as a callout, passes the preview to the camera and reports the
 * picture taken.
 */
#include "Viewfinder.h"

#include "Camera.h"
#include "Messages.h"

void Viewfinder::take()
{
    if (Camera::instance().isAvailable())
        open();
    else
        Messages::showFailure(tr("لم يُعثر على كاميرا في هذا الجهاز."));
}

void Viewfinder::preview(QObject *videoOutput)
{
    Camera::instance().start(videoOutput);
}

void Viewfinder::shoot()
{
    Camera::instance().capture(this, [this](const QUrl &file) {
        if (file.isEmpty()) {
            Messages::showFailure(tr("تعذّر التقاط الصورة."));
        } else if (isOpen()) {
            // A picture that arrives after closing is dropped; listeners to taken() find the
            // viewfinder already closed.
            close();
            emit taken(file);
        }
    });
}
