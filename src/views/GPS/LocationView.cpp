/*
 * Holds the map and picture tabs and copies the host's position into text on each activation;
 * without a host the texts stay.
 */
#include "LocationView.h"

#include "GPSImageView.h"
#include "GPSView.h"
#include "Numbers.h"

LocationView::LocationView() : m_tabs(this, {ScreenId::of<GPSView>(), ScreenId::of<GPSImageView>()}) {}

void LocationView::activate()
{
    if (const auto *dashboard = hostAs<CustomerHost>()) {
        m_latitude = numberText(dashboard->latitude());
        m_longitude = numberText(dashboard->longitude());
        emit positionChanged();
    }
}
