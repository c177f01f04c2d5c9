/*
 * Passes the device's position to a listener from one Qt position source, created on first need
 * and then kept. start() stores the listener and leaves the rest to a timer, each valid fix goes
 * to the listener stored when it arrives, and stop() clears it.
 */
#include "Geolocation.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QTimer>

namespace {

class DeviceGeolocation : public Geolocation {
public:
    void start(std::chrono::milliseconds interval, Listener listener) override
    {
        m_listener = std::move(listener);
        // Later, because finding and waking the receiver must not hold up the screen that asks.
        QTimer::singleShot(100, qApp, [this, interval] {
            // A stop() within those 100 ms has emptied the listener, so the receiver is not woken.
            if (m_listener && findSource()) {
                m_source->setUpdateInterval(static_cast<int>(interval.count()));
                m_source->startUpdates();
            }
        });
    }

    void stop() override
    {
        m_listener = {};
        if (m_source)
            m_source->stopUpdates();
    }

private:
    bool findSource()
    {
        if (m_source)
            return true;
        m_source = QGeoPositionInfoSource::createDefaultSource(qApp);
        if (!m_source)
            return false;
        QObject::connect(m_source, &QGeoPositionInfoSource::positionUpdated, m_source,
                         [this](const QGeoPositionInfo &fix) {
                             if (m_listener && fix.isValid())
                                 m_listener({fix.coordinate().latitude(), fix.coordinate().longitude()});
                         });
        return true;
    }

    Listener m_listener;
    // Owned by qApp; the pointer turns null when the source is deleted, so this static object does
    // not keep a dangling one.
    QPointer<QGeoPositionInfoSource> m_source;
};

} // namespace

Geolocation &Geolocation::native()
{
    static DeviceGeolocation geolocation;
    return geolocation;
}
