// What takes the place of the device's clock, receiver, dialogs and camera for as long as it lives.
#pragma once

#include "Camera.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "Geolocation.h"

#include <QImage>

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }

    /// A Tuesday.
    QDateTime time{QDate(2026, 3, 10), QTime(9, 30, 15)};

private:
    Replacement m_replacement{*this};
};

/// A receiver that has no fix until the test gives it one.
class ManualGeolocation : public Geolocation {
public:
    void start(std::chrono::milliseconds, Listener listener) override { m_listener = std::move(listener); }
    void stop() override { m_listener = {}; }

    bool isRunning() const { return bool(m_listener); }
    void report(Position position) const { m_listener(position); }

private:
    Listener m_listener;
    Replacement m_replacement{*this};
};

/// Dialogs that answer at once with the paths given here; an empty path cancels.
class PresetDialogs : public FileDialogs {
public:
    QString rootFolder() const override { return root; }
    void askWhereToSave(const QString &name, PathHandler chosen) override
    {
        proposedName = name;
        if (!savePath.isEmpty())
            chosen(savePath);
    }
    void askForPicture(PathHandler chosen) override
    {
        if (!picturePath.isEmpty())
            chosen(picturePath);
    }

    QString root = "/";
    QString savePath;
    QString picturePath;
    QString proposedName;

private:
    Replacement m_replacement{*this};
};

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
