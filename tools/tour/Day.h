// A salesman's day, tap by tap.
#pragma once

#include "StandInServer.h"
#include "Tour.h"

/// From the start screen of a new demo device to the last upload, checking what the server receives.
void walkTheDay(Tour &tour, StandInServer &server, const QString &dataDir);
