// The stand-in's map service, so that the demo and the tests need no network.
#pragma once

#include <QByteArray>
#include <QString>

/// A drawn PNG tile of blocks and streets. Its streets meet those of its neighbours.
QByteArray mapTile(int x, int y);

/// The JSON list of places for a "latitude,longitude" query: that very position.
QByteArray mapPlaces(const QString &query);
