/*
 * Turns a stored or automatic density into a drawing scale, capped by what the screen can hold.
 * The settings are read once, at construction, through a read-only connection; scale() then works
 * from the kept values.
 */
#include "CustomRuntimeDPIProvider.h"

#include "Database.h"
#include "DeviceSettings.h"

#include <algorithm>

namespace {

constexpr double baseDPI = 160;
constexpr double lowestDPI = 72;
constexpr double highestDPI = 640;
constexpr QSizeF smallestLayout(1024, 600);

double storedDPI(const QString &databasePath)
{
    try {
        Database db(databasePath, Database::ReadOnly);
        return deviceInfo(db).number("DPI");
    } catch (const DatabaseError &) {
        // 0 makes runtimeDPI() fall back to the automatic density.
        return 0;
    }
}

} // namespace

CustomRuntimeDPIProvider::CustomRuntimeDPIProvider(const QString &databasePath, QSize resolution,
                                                   qreal pixelRatio)
    : m_stored(storedDPI(databasePath)), m_resolution(resolution), m_pixelRatio(pixelRatio)
{
}

qreal CustomRuntimeDPIProvider::scale() const
{
    // The default device row holds 1, which is no screen's density.
    const double asked = runtimeDPI();
    const double dpi = asked >= lowestDPI && asked <= highestDPI ? asked : automaticDPI();

    // The shorter side counts as height in either orientation. For 1080 x 1920 at 480 DPI the
    // candidates are 3, 1.875 and 1.8, so 1.8 is taken.
    const auto [height, width] = std::minmax({m_resolution.width(), m_resolution.height()});
    return std::min({dpi / baseDPI, width / smallestLayout.width(), height / smallestLayout.height()});
}

double CustomRuntimeDPIProvider::automaticDPI() const
{
    const bool isSmallDenseScreen =
        m_resolution == QSize(540, 960) || m_resolution == QSize(960, 540) || m_resolution == QSize(480, 800);
    return isSmallDenseScreen ? 240 : baseDPI * m_pixelRatio;
}
