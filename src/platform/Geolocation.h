// Where the device is.
#pragma once

#include "Position.h"
#include "Replaceable.h"

#include <chrono>
#include <functional>

class Geolocation : public Replaceable<Geolocation> {
public:
    using Listener = std::function<void(Position)>;

    static Geolocation &native();

    /// Returns at once, and takes the place of an earlier listener. A device that cannot or may not tell its
    /// position never calls the listener.
    virtual void start(std::chrono::milliseconds interval, Listener listener) = 0;
    virtual void stop() = 0;
};
