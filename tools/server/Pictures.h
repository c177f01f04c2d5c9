// Drawn product pictures and logos, as PNG.
#pragma once

#include <QByteArray>

enum class Pack { Bottle, Can, Box, Bag, Jar };

/// `size` 0 to 2 is the small, middle or large pack.
QByteArray packPicture(Pack pack, int hue, int size);
QByteArray logoPicture(int hue, int points);
