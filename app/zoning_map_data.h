// Outline of Iran and its neighbours for the zoning-map window: the countries of Natural Earth's
// 1:50m Admin 0 layer (naturalearthdata.com, public domain) that reach into 21..43 deg N,
// 39..68 deg E, each border simplified to about 1 km and cut to that area. The data file beside
// this header is written by scripts/make_outline.py; it carries no hazard zone boundaries.
#pragma once

#include <span>

namespace app::zoningmap {

struct GeoPoint
{
    float lon; // east longitude [deg]
    float lat; // north latitude [deg]
};

// A closed polygon ring: `count` points of Points() from `first`, the last joined to the first.
struct Ring
{
    int first;
    int count;
};

struct Country
{
    const char *name; // English name as Natural Earth gives it
    int isoNumeric; // ISO 3166-1 numeric code (Iran: 364)
    int firstRing; // its rings are Rings()[firstRing, firstRing + ringCount)
    int ringCount;
};

std::span<const GeoPoint> Points();
std::span<const Ring> Rings();
std::span<const Country> Countries();

} // namespace app::zoningmap
