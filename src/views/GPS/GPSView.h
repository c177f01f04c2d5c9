// The map around the dashboard's customer.
#pragma once

#include "CustomerHost.h"
#include "View.h"

// Hands the CustomerHost's position to QML, or 0 for both values without a host. The properties
// are CONSTANT, so bindings do not follow a later change.
class GPSView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(double latitude READ latitude CONSTANT)
    Q_PROPERTY(double longitude READ longitude CONSTANT)
public:
    double latitude() const { return hostAs<CustomerHost>() ? hostAs<CustomerHost>()->latitude() : 0; }
    double longitude() const { return hostAs<CustomerHost>() ? hostAs<CustomerHost>()->longitude() : 0; }
};
