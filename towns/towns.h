// The towns of Appendix 1 of the Standard with their relative hazard zones, compiled in from
// towns/data/town-zones.tsv, and a search that finds a town however the user types its name.
//
// The list helps to choose the zone; it is not the authority. Whatever shows a town shows its
// province, zone and row together, and the zone is to be checked against Appendix 1 before
// design: the user's own choice of zone always wins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seismic/seismic.h"

namespace towns {

using seismic::HazardZone;

struct Town
{
    std::string_view province; // UTF-8, Persian letters
    std::string_view name; // UTF-8, Persian letters, single blanks
    HazardZone zone;
    // The number given with the town in the data, believed to be its row in the Appendix's table
    // of its province. It helps a check; nothing more is claimed for it.
    int row;

    // The zone's position in the windows' zone lists: 0 very high .. 3 low.
    int zoneIndex() const { return static_cast<int>(zone); }

    friend bool operator==(const Town &, const Town &) = default;
};

// Every town, in the order of the data file (by province, then as listed there). A name that
// occurs in several provinces belongs to different towns.
std::span<const Town> Towns();

// Every province once, in Persian alphabetical order.
std::span<const std::string_view> Provinces();

// The town of that name in that province: the one written exactly so, else the first whose name
// and province compare equal as SearchKey() makes them, so that Arabic letters or blanks typed
// differently still find it.
std::optional<Town> FindTown(std::string_view province, std::string_view name);

// The towns whose name contains the query, compared as SearchKey() makes them: first the names
// that begin with it, then the others, each group in Persian alphabetical order of the name, then
// of the province, then by row. With a province (as Provinces() writes it, or typed), only its
// towns; an empty query then gives all of them, and nothing without a province.
std::vector<Town> SearchTowns(std::string_view query, std::string_view province = {});

// The form in which names and queries are compared, UTF-8: Arabic Yeh, Alef Maksura and Yeh with
// Hamza as Persian Yeh; Arabic Kaf as Keheh; Teh Marbuta and Heh with Yeh as Heh; Alef with Madda
// or Hamza as Alef; Waw with Hamza as Waw; Persian and Arabic-Indic digits as Latin ones; Latin
// letters in lower case. Blanks, zero-width joiners and non-joiners, direction marks, Tatweel,
// vowel marks, a lone Hamza and punctuation are dropped, so that "بستان آباد",
// "بستان‌آباد" and "بستان اباد" are one name. Bytes that are not UTF-8 become
// U+FFFD.
std::string SearchKey(std::string_view text);

// Persian alphabetical order of two texts (ا آ ب پ ت ... ک گ ... و ه ی), compared as SearchKey()
// makes them, then by their bytes so that no two different texts are equal.
bool PersianLess(std::string_view a, std::string_view b);

} // namespace towns
