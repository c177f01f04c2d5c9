// How large the application draws on this device's screen.
#pragma once

#include <QSize>
#include <QString>

class CustomRuntimeDPIProvider {
public:
    /// `resolution` is in physical pixels; `pixelRatio` is the platform's own scale for the screen.
    CustomRuntimeDPIProvider(const QString &databasePath, QSize resolution, qreal pixelRatio);

    /// The density in the device settings; where that is 0 or cannot be read, the automatic one.
    double runtimeDPI() const { return m_stored != 0 ? m_stored : automaticDPI(); }

    /// Physical pixels per layout unit. Never so many that the screens, the settings among them, stop
    /// fitting.
    qreal scale() const;

private:
    double automaticDPI() const;

    double m_stored;
    QSize m_resolution;
    qreal m_pixelRatio;
};
