#!/usr/bin/env python3
"""Reduces the Natural Earth country outlines to the small data file of the zoning-map window.

Input: countries-50m.json of the npm package world-atlas (Natural Earth 1:50m Admin 0 countries
as TopoJSON; Natural Earth is in the public domain). Get it with

    cd /tmp && npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz

and run

    python3 scripts/make_outline.py /tmp/package/countries-50m.json app/zoning_map_data.cpp

With --check before the file names it writes nothing and fails unless the file is what it would
write (the test outline_data_matches, configured with -DZARIB_OUTLINE_SOURCE=.../countries-50m.json).

The script keeps the countries that reach into the area around Iran, simplifies every shared
border once (so that neighbours still meet exactly), cuts the rings to the area and writes them as
lon/lat polygons with the area itself, which is the map's frame. It is run by hand when the
outline should change; the output is committed, and running the script again on the same input
writes the same file.
"""

import json
import math
import sys

# Area kept [deg]: Iran with a margin; it is also the map's frame.
WEST, EAST, SOUTH, NORTH = 42.5, 66.0, 23.0, 41.0
# Douglas-Peucker tolerance [deg of latitude]; longitudes are scaled by cos(32.5 deg) first.
# About 3 km: less than a pixel where the map is drawn at a few hundred pixels across.
TOLERANCE = 0.03
# Islands smaller than this are dropped [deg^2]; Qeshm is about 0.1, Kish about 0.009.
MIN_AREA = 0.005
LON_SCALE = math.cos(math.radians(32.5))
IRAN = 364  # ISO 3166-1 numeric


def decode_arcs(topology):
    scale_x, scale_y = topology["transform"]["scale"]
    shift_x, shift_y = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale_x + shift_x, y * scale_y + shift_y))
        arcs.append(points)
    return arcs


def distance_to_segment(p, a, b):
    ax, ay = a[0] * LON_SCALE, a[1]
    bx, by = b[0] * LON_SCALE, b[1]
    px, py = p[0] * LON_SCALE, p[1]
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(px - ax, py - ay)
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def douglas_peucker(points):
    if len(points) < 3:
        return list(points)
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, worst_at = 0.0, -1
        for i in range(first + 1, last):
            d = distance_to_segment(points[i], points[first], points[last])
            if d > worst:
                worst, worst_at = d, i
        if worst > TOLERANCE:
            keep[worst_at] = True
            stack.append((first, worst_at))
            stack.append((worst_at, last))
    return [p for p, k in zip(points, keep) if k]


def simplify_arc(points):
    # A closed arc (an island) has its ends on one point: split it at its far side first.
    if len(points) > 3 and points[0] == points[-1]:
        far = max(
            range(len(points)), key=lambda i: distance_to_segment(points[i], points[0], points[0])
        )
        return douglas_peucker(points[: far + 1])[:-1] + douglas_peucker(points[far:])
    return douglas_peucker(points)


def ring_points(ring, arc_at):
    # A negative index ~i means arc i walked backwards.
    points = []
    for index in ring:
        arc = arc_at(index) if index >= 0 else list(reversed(arc_at(~index)))
        points.extend(arc if not points else arc[1:])
    if points and points[0] == points[-1]:
        points.pop()
    return points


def clip(points, inside, cross):
    # One edge of Sutherland-Hodgman.
    out = []
    for i, current in enumerate(points):
        previous = points[i - 1]
        if inside(current):
            if not inside(previous):
                out.append(cross(previous, current))
            out.append(current)
        elif inside(previous):
            out.append(cross(previous, current))
    return out


def at_lon(a, b, lon):
    t = (lon - a[0]) / (b[0] - a[0])
    return (lon, a[1] + t * (b[1] - a[1]))


def at_lat(a, b, lat):
    t = (lat - a[1]) / (b[1] - a[1])
    return (a[0] + t * (b[0] - a[0]), lat)


def clip_to_area(points):
    points = clip(points, lambda p: p[0] >= WEST, lambda a, b: at_lon(a, b, WEST))
    points = clip(points, lambda p: p[0] <= EAST, lambda a, b: at_lon(a, b, EAST))
    points = clip(points, lambda p: p[1] >= SOUTH, lambda a, b: at_lat(a, b, SOUTH))
    points = clip(points, lambda p: p[1] <= NORTH, lambda a, b: at_lat(a, b, NORTH))
    return points


def area(points):
    total = 0.0
    for i, (x1, y1) in enumerate(points):
        x0, y0 = points[i - 1]
        total += x0 * y1 - x1 * y0
    return abs(total) / 2


def inside(point):
    return WEST <= point[0] <= EAST and SOUTH <= point[1] <= NORTH


def polygons_of(geometry):
    if geometry["type"] == "Polygon":
        return [geometry["arcs"]]
    if geometry["type"] == "MultiPolygon":
        return geometry["arcs"]
    return []


def main(source, target, check):
    with open(source, encoding="utf-8") as file:
        topology = json.load(file)
    raw = decode_arcs(topology)
    simplified = {}

    def arc(index):
        if index not in simplified:
            simplified[index] = simplify_arc(raw[index])
        return simplified[index]

    countries = []
    for geometry in topology["objects"]["countries"]["geometries"]:
        rings = []
        for polygon in polygons_of(geometry):
            # The outer ring only: holes of countries are too small to show at this scale.
            outer = polygon[0]
            if not any(inside(p) for i in outer for p in raw[i if i >= 0 else ~i]):
                continue
            ring = clip_to_area(ring_points(outer, arc))
            if len(ring) >= 3 and area(ring) >= MIN_AREA:
                rings.append(ring)
        if rings:
            countries.append((geometry["properties"]["name"], int(geometry["id"]), rings))
    countries.sort(key=lambda c: c[0])
    write(target, countries, check)


def write(target, countries, check):
    lines = [
        "// Generated by scripts/make_outline.py from Natural Earth 1:50m Admin 0 countries",
        "// (naturalearthdata.com, public domain; TopoJSON of the npm package world-atlas). Do not edit:",
        "// run the script again instead.",
        '#include "zoning_map_data.h"',
        "",
        "namespace app::zoningmap {",
        "namespace {",
        "",
        "// clang-format off",
        "const GeoPoint kPoints[] = {",
    ]
    rings = []
    count = 0
    for name, iso, country_rings in countries:
        for ring in country_rings:
            home = "true" if iso == IRAN else "false"
            rings.append(f'    {{ "{name}", {home}, {count}, {len(ring)} }},')
            lines.append(f"    // {name}")
            row = "   "
            for lon, lat in ring:
                item = f" {{ {lon:.2f}f, {lat:.2f}f }},"
                if len(row) + len(item) > 100:
                    lines.append(row)
                    row = "   "
                row += item
            lines.append(row)
            count += len(ring)
    lines += ["};", "", "const Ring kRings[] = {"] + rings + ["};", "// clang-format on", ""]
    lines += [
        "} // namespace",
        "",
        f"const GeoBox kArea = {{ {WEST:.1f}f, {EAST:.1f}f, {SOUTH:.1f}f, {NORTH:.1f}f }};",
        "",
        "std::span<const GeoPoint> Points()",
        "{",
        "    return kPoints;",
        "}",
        "",
        "std::span<const Ring> Rings()",
        "{",
        "    return kRings;",
        "}",
        "",
        "} // namespace app::zoningmap",
        "",
    ]
    text = "\n".join(lines)
    if check:
        with open(target, encoding="utf-8") as file:
            if file.read() != text:
                sys.exit(f"{target} is not what the script writes from this input")
        return
    with open(target, "w", encoding="utf-8") as file:
        file.write(text)
    print(f"{len(countries)} countries, {len(rings)} rings, {count} points", file=sys.stderr)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    check = arguments[:1] == ["--check"]
    if check:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit("usage: make_outline.py [--check] countries-50m.json zoning_map_data.cpp")
    main(arguments[0], arguments[1], check)
