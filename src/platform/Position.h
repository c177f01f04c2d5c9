// A point on the earth, as the position receiver reports it and the map service places it.
#pragma once

struct Position {
    double latitude = 0;
    double longitude = 0;
};
