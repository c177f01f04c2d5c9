// Reading a picture as the database holds it.
#pragma once

#include <QImage>
#include <QVariant>

/// The download stores a picture's bytes, and the item editor the address of its file. A larger picture is
/// scaled down to `room`; what is no picture gives a null image.
QImage decodePicture(const QVariant &stored, QSize room);
