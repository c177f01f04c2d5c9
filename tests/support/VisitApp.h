// What the tests of a visit's panes share.
#pragma once

#include "Camera.h"
#include "TestApp.h"

/// A camera whose every picture is the same file.
class StillCamera : public Camera {
public:
    explicit StillCamera(const QString &folder) : file(QUrl::fromLocalFile(folder + "/shot.png"))
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(file.toLocalFile());
    }

    bool isAvailable() const override { return available; }
    void start(QObject *) override {}
    void capture(QObject *, std::function<void(const QUrl &)> done) override { done(file); }

    const QUrl file;
    bool available = true;

private:
    Replacement m_replacement{*this};
};

/// Opens a visit to the first customer of the list.
inline void visitFirstCustomer(Driver &app)
{
    app.tap("OpenCustomerView");
    app.tap("Lst/0");
}

/// Taps the entry of the dashboard's menu that has this caption.
inline void chooseFromMenu(Driver &app, const QString &caption)
{
    app.tap(QStringLiteral("LstItems/%1").arg(app.column("LstItems", "txt").indexOf(caption)));
}
