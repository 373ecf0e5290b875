// Outline of Iran and its neighbours for the zoning-map window: the countries of Natural Earth's
// 1:50m Admin 0 layer (naturalearthdata.com, public domain) that reach into the map's frame, each
// border simplified to about 3 km and cut to the frame. The data file beside this header is
// written by scripts/make_outline.py; it carries no hazard zone boundaries.
#pragma once

#include <span>

namespace app::zoningmap {

struct GeoPoint
{
    float lon; // east longitude [deg]
    float lat; // north latitude [deg]
};

// A closed polygon ring of one country: `count` points of Points() from `first`, the last joined
// to the first.
struct Ring
{
    const char *country; // English name as Natural Earth gives it
    bool home; // a ring of Iran
    int first;
    int count;
};

struct GeoBox
{
    float west, east, south, north; // [deg]
};

// The map's frame; every ring lies within it.
extern const GeoBox kArea;

std::span<const GeoPoint> Points();
std::span<const Ring> Rings();

} // namespace app::zoningmap
