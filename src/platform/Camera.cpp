/*
 * Shows the camera's picture and takes stills through Qt Multimedia. start() builds a session that
 * belongs to the video output, and capture() uses the stills object of the latest start().
 */
#include "Camera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>

namespace {

class MultimediaCamera : public Camera {
public:
    bool isAvailable() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    void start(QObject *videoOutput) override
    {
        auto *session = new QMediaCaptureSession(videoOutput);
        auto *camera = new QCamera(session);
        m_stills = new QImageCapture(session);
        session->setCamera(camera);
        session->setImageCapture(m_stills);
        session->setVideoOutput(videoOutput);
        camera->start();
    }

    void capture(QObject *context, std::function<void(const QUrl &)> done) override
    {
        if (!m_stills)
            return done({});
        // Handlers left by an earlier capture for this context would otherwise be called again for
        // this picture.
        m_stills->disconnect(context);
        QObject::connect(m_stills, &QImageCapture::imageSaved, context,
                         [done](int, const QString &path) { done(QUrl::fromLocalFile(path)); });
        QObject::connect(m_stills, &QImageCapture::errorOccurred, context, [done] { done({}); });
        m_stills->captureToFile();
    }

private:
    // Turns null once the video output has taken the session with it; capture() then reports
    // failure.
    QPointer<QImageCapture> m_stills;
};

} // namespace

Camera &Camera::native()
{
    static MultimediaCamera camera;
    return camera;
}
