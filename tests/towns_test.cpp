// The compiled towns against their data file, and the search as a user types.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "towns/towns.h"

namespace {

using seismic::HazardZone;
using towns::Town;

// Holds one line of the data file, with the fields in the file's column order; `row` is the number
// the file gives, not the line's position.
struct TsvRow
{
    std::string province, town;
    int zone; // 1..4
    int row;
};

// The data file as the build took it, read here on its own.
std::vector<TsvRow> ReadTsv()
{
    // A failed open is only recorded with EXPECT, so the function carries on and returns an empty
    // list, and the caller's size assertion then reports it.
    std::ifstream file(ZARIB_TOWN_TSV);
    EXPECT_TRUE(file) << "cannot read " << ZARIB_TOWN_TSV;
    std::vector<TsvRow> rows;
    std::string line;
    // The header is read and checked first because each data line below is split by position, so
    // the columns must be province, town, zone, row in that order.
    std::getline(file, line);
    EXPECT_EQ(line, "province\ttown\tzone\trow");
    // Each data line is cut at tabs into four fields. A field with no leading number, such as an
    // empty one from a short line, makes std::stoi throw std::invalid_argument.
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        TsvRow row;
        std::string zone, number;
        std::getline(fields, row.province, '\t');
        std::getline(fields, row.town, '\t');
        std::getline(fields, zone, '\t');
        std::getline(fields, number, '\t');
        // The zone stays 1-based as in the file; the comparison subtracts 1 to meet zoneIndex().
        row.zone = std::stoi(zone);
        row.row = std::stoi(number);
        rows.push_back(row);
    }
    return rows;
}

// Builds the "province/town zone Z row N" form that the kSearches cases are written in, printing
// the zone 1-based: zoneIndex() 1 gives "zone 2".
std::string Describe(const Town &town)
{
    return std::string(town.province) + "/" + std::string(town.name) + " zone "
        + std::to_string(town.zoneIndex() + 1) + " row " + std::to_string(town.row);
}

// Keeps the search's order, so comparing two of these lists checks the order as well as the towns.
std::vector<std::string> Describe(const std::vector<Town> &towns)
{
    std::vector<std::string> out;
    for (const Town &town : towns)
        out.push_back(Describe(town));
    return out;
}

} // namespace

// The compiled list is compared with the file index by index, so a reordered or dropped row fails
// here as well as a changed field.
TEST(TownData, EveryRowOfTheFileIsCompiledInItsOrder)
{
    const std::vector<TsvRow> rows = ReadTsv();
    const auto towns = towns::Towns();
    ASSERT_EQ(rows.size(), 1166u);
    ASSERT_EQ(towns.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(
            "line " + std::to_string(i + 2) + ": " + rows[i].province + "/" + rows[i].town);
        EXPECT_EQ(towns[i].province, rows[i].province);
        EXPECT_EQ(towns[i].name, rows[i].town);
        EXPECT_EQ(towns[i].zoneIndex(), rows[i].zone - 1);
        EXPECT_EQ(towns[i].row, rows[i].row);
        // Every town is found again by its province and name.
        const auto found = towns::FindTown(rows[i].province, rows[i].town);
        ASSERT_TRUE(found.has_value());
        // Besides finding the town, the lookup must return the very entry at this index, zone and
        // row included.
        EXPECT_EQ(*found, towns[i]);
    }
}

TEST(TownData, ProvincesOnceEachInPersianOrder)
{
    std::set<std::string> inFile;
    for (const TsvRow &row : ReadTsv())
        inFile.insert(row.province);
    const auto provinces = towns::Provinces();
    EXPECT_EQ(std::set<std::string>(provinces.begin(), provinces.end()), inFile);
    // The set comparison alone would let a province repeat in the list; comparing sizes catches
    // that repetition.
    EXPECT_EQ(provinces.size(), inFile.size());
    // The alphabet puts چ after ت, ک and گ before ل, and ی last, where code points do not.
    const std::vector<std::string> expected = { "آذربایجان شرقی", "آذربایجان غربی", "اردبیل",
        "اصفهان", "البرز", "ایلام", "بوشهر", "تهران", "چهارمحال و بختیاری", "خراسان جنوبی",
        "خراسان رضوی", "خراسان شمالی", "خوزستان", "زنجان", "سمنان", "سیستان وبلوچستان", "فارس",
        "قزوین", "قم", "کردستان", "کرمان", "کرمانشاه", "کهکیلویه و بویراحمد", "گلستان", "گیلان",
        "لرستان", "مازندران", "مرکزی", "هرمزگان", "همدان", "یزد" };
    // Compares the exact order, not just the membership checked above.
    EXPECT_EQ(std::vector<std::string>(provinces.begin(), provinces.end()), expected);
}

// What the user types, and the towns the search lists, in order. `leading` cases check only the
// first towns of a longer list.
struct SearchCase
{
    const char *name;
    const char *typed;
    // With "" the search runs over every province; otherwise it is limited to the named one, which
    // the search folds like the typed text.
    const char *province; // "" for all provinces
    std::vector<std::string> towns; // "province/town zone Z row N"
    // Defaults to false, so most cases must match the whole result list.
    bool leading = false;
};

// Whole-name matches come first, ordered by province, as in the "محمد آباد" case: four exact
// names, then "محمد آباد مسکون", which only begins with the query. Empty, blank-only, unknown,
// Latin and malformed input all give an empty list.
const std::vector<SearchCase> kSearches = {
    { "Tehran", "تهران", "", { "تهران/تهران zone 1 row 28" } },
    { "Shiraz, Persian Yeh", "شیراز", "", { "فارس/شیراز zone 2 row 40" } },
    { "Shiraz, Arabic Yeh", "شيراز", "", { "فارس/شیراز zone 2 row 40" } },
    { "Urmia, Persian Yeh", "ارومیه", "", { "آذربایجان غربی/ارومیه zone 2 row 62" } },
    { "Urmia, Arabic Yeh", "اروميه", "", { "آذربایجان غربی/ارومیه zone 2 row 62" } },
    { "Urmia, Alef Maksura", "ارومىه", "", { "آذربایجان غربی/ارومیه zone 2 row 62" } },
    { "Osku, Arabic Kaf", "اسكو", "", { "آذربایجان شرقی/اسکو zone 2 row 74" } },
    { "Tabriz with Arabic Yeh and blanks around it", "  تبريز ", "",
        { "آذربایجان شرقی/تبریز zone 1 row 7" } },
    { "zero-width non-joiner where the name has a blank", "بستان‌آباد", "",
        { "آذربایجان شرقی/بستان آباد zone 1 row 45" } },
    { "no blank where the name has one", "بستانآباد", "",
        { "آذربایجان شرقی/بستان آباد zone 1 row 45" } },
    { "runs of blanks, leading and trailing", "   بستان    آباد  ", "",
        { "آذربایجان شرقی/بستان آباد zone 1 row 45" } },
    { "Alef for Alef with Madda", "بستان اباد", "", { "آذربایجان شرقی/بستان آباد zone 1 row 45" } },
    { "a blank where the name has none", "بندر ماهشهر", "",
        { "خوزستان/بندرماهشهر zone 4 row 84" } },
    { "a non-joiner where the name has none", "بندر‌ماهشهر", "",
        { "خوزستان/بندرماهشهر zone 4 row 84" } },
    { "Yeh for Yeh with Hamza", "نایین", "", { "اصفهان/نائین zone 2 row 1" } },
    { "the lone Hamza left out", "مشا", "", { "تهران/مشاء zone 1 row 42" } },
    { "Teh Marbuta for Heh", "ارومية", "", { "آذربایجان غربی/ارومیه zone 2 row 62" } },
    { "brackets of the name left out", "ابوموسی بوم سوز", "",
        { "هرمزگان/ابوموسی (بوم سوز) zone 3 row 43" } },
    { "a name in four provinces, every one with its province", "محمد آباد", "",
        { "آذربایجان غربی/محمد آباد zone 2 row 21", "سیستان وبلوچستان/محمد آباد zone 2 row 19",
            "کرمان/محمد آباد zone 3 row 20", "مازندران/محمد آباد zone 2 row 18",
            "کرمان/محمد آباد مسکون zone 2 row 16" } },
    { "whole names first, then names that begin so", "خور", "",
        { "اصفهان/خور zone 3 row 37", "فارس/خور zone 2 row 38", "اصفهان/خوراسان zone 3 row 39",
            "اصفهان/خورزوق zone 3 row 40", "بوشهر/خورموج zone 2 row 41" } },
    { "names that begin so, then the other names that contain it", "سده", "",
        { "خراسان جنوبی/سده zone 2 row 11", "فارس/سده zone 3 row 12",
            "اصفهان/سده لنجان zone 2 row 13" } },
    { "Arabic Kaf: Kerman, then Kermanshah", "كرمان", "",
        { "کرمان/کرمان zone 1 row 20", "کرمانشاه/کرمانشاه zone 2 row 21" } },
    { "prefixes before the middle of a name", "آباد", "",
        { "بوشهر/آباد zone 2 row 3", "خوزستان/آبادان zone 4 row 4", "فارس/آباده zone 2 row 5",
            "فارس/آباده طشک zone 3 row 6", "اصفهان/ابوزید آباد zone 3 row 42" },
        true },
    { "a province's towns only", "خور", "فارس", { "فارس/خور zone 2 row 38" } },
    { "a province typed with Arabic Yeh and a blank more", "آباد", "سيستان و بلوچستان",
        { "سیستان وبلوچستان/محمد آباد zone 2 row 19",
            "سیستان وبلوچستان/نصرت آباد zone 2 row 17" } },
    { "nothing typed in a province: all its towns, alphabetically", "", "قم",
        { "قم/جعفریه zone 2 row 7", "قم/سلفچگان zone 2 row 53", "قم/قم zone 2 row 33",
            "قم/قنوات zone 2 row 35", "قم/کوشک نصرت zone 2 row 61", "قم/کهک zone 2 row 75",
            "قم/گازران zone 2 row 1", "قم/وشنوه zone 2 row 9" } },
    { "nothing typed", "", "", {} },
    { "blanks and a non-joiner only", "  ‌ ", "", {} },
    { "a name that is not there", "نیویورک", "", {} },
    { "Latin letters", "nan", "", {} },
    { "bytes that are not UTF-8", "\xff\xfe\xc0\xaf", "", {} },
};

TEST(TownSearch, FindsWhatTheUserTypes)
{
    for (const SearchCase &c : kSearches) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found = Describe(towns::SearchTowns(c.typed, c.province));
        // The result is cut only when it is longer than expected; a shorter one is left as is and
        // fails, so a leading case still needs all of its listed towns.
        if (c.leading && found.size() > c.towns.size())
            found.resize(c.towns.size());
        EXPECT_EQ(found, c.towns);
    }
}

// For any query: names that begin with it come first, each group in alphabetical order, and the
// result is the same every time it is asked.
TEST(TownSearch, PrefixesFirstThenAlphabetical)
{
    for (const char *typed : { "آباد", "ا", "شهر", "ک", "ی", "بندر" }) {
        SCOPED_TRACE(typed);
        const std::vector<Town> found = towns::SearchTowns(typed);
        // Each query must match more than three towns, so the ordering checks below have pairs to
        // compare.
        ASSERT_GT(found.size(), 3u);
        // A second call must give the same list in the same order.
        EXPECT_EQ(Describe(found), Describe(towns::SearchTowns(typed)));
        // Prefix and containment are judged on folded keys, the same folding the search applies,
        // not on the raw UTF-8 of the names.
        const std::string key = towns::SearchKey(typed);
        bool inPrefixes = true;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const std::string name = towns::SearchKey(found[i].name);
            // rfind at position 0 is true only when the folded name starts with the key.
            const bool prefix = name.rfind(key, 0) == 0;
            EXPECT_NE(name.find(key), std::string::npos) << Describe(found[i]);
            // inPrefixes starts true and turns false at the first non-prefix match; any prefix
            // match after that point fails this check.
            EXPECT_FALSE(prefix && !inPrefixes)
                << "a prefix after other matches: " << Describe(found[i]);
            // Order is checked only between neighbours in the same group, so the step from the
            // last prefix to the first other match is not compared. Equal names, such as the same
            // town name in two provinces, pass because neither is less.
            if (i > 0 && prefix == inPrefixes) {
                EXPECT_FALSE(towns::PersianLess(found[i].name, found[i - 1].name))
                    << Describe(found[i - 1]) << " before " << Describe(found[i]);
            }
            inPrefixes = prefix;
        }
    }
}

// FindTown folds the typed name like the search but needs the whole name in the given province: a
// partial name or the wrong province gives no town.
TEST(TownSearch, FindTownAsksForTheProvince)
{
    struct Case
    {
        const char *name, *province, *town;
        bool found;
        HazardZone zone;
        int row;
    };
    // Zone and row are checked only for cases that find a town. In the two Bandar Torkaman rows,
    // each exact spelling finds its own entry, and the non-joiner spelling, which matches neither
    // exactly, gets row 72.
    const Case cases[] = {
        { "Shiraz in Fars", "فارس", "شیراز", true, HazardZone::High, 40 },
        { "typed with Arabic Yeh", "فارس", "شيراز", true, HazardZone::High, 40 },
        { "Khur of Isfahan", "اصفهان", "خور", true, HazardZone::Moderate, 37 },
        { "Khur of Fars is another town", "فارس", "خور", true, HazardZone::High, 38 },
        { "Nahavand of Hamedan", "همدان", "نهاوند", true, HazardZone::VeryHigh, 43 },
        { "no Nahavand in Qazvin", "قزوین", "نهاوند", false, HazardZone::VeryHigh, 0 },
        { "Shiraz is not in Tehran", "تهران", "شیراز", false, HazardZone::VeryHigh, 0 },
        { "a part of a name is not a name", "فارس", "شیرا", false, HazardZone::VeryHigh, 0 },
        // The data lists this town twice, with and without the blank, each with a row.
        { "written with a blank", "گلستان", "بندر ترکمن", true, HazardZone::High, 72 },
        { "written without it", "گلستان", "بندرترکمن", true, HazardZone::High, 63 },
        { "typed with a non-joiner: the first of the two", "گلستان", "بندر‌ترکمن", true,
            HazardZone::High, 72 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto town = towns::FindTown(c.province, c.town);
        // ASSERT stops the whole test at the first case whose found state is wrong.
        ASSERT_EQ(town.has_value(), c.found);
        if (!town)
            continue;
        EXPECT_EQ(town->zone, c.zone);
        EXPECT_EQ(town->row, c.row);
    }
}

TEST(TownSearch, SearchKeyFoldsWhatTypesDifferently)
{
    struct Case
    {
        const char *name, *typed, *key;
    };
    // Blanks, joiners, marks and punctuation are dropped rather than turned into one space, so
    // "بستان آباد" and "بستانآباد" share a key. In the broken-UTF-8 cases each rejected byte
    // becomes its own replacement character, while a valid four-byte character is kept unchanged.
    const Case cases[] = {
        { "Persian digits", "۱۲۳۴۵۶۷۸۹۰", "1234567890" },
        { "Arabic-Indic digits", "١٢٣٤٥٦٧٨٩٠", "1234567890" },
        { "Latin digits stay", "0123", "0123" },
        { "Latin letters in lower case", "Qom 2", "qom2" },
        { "Arabic Yeh, Alef Maksura, Yeh with Hamza", "يىئ", "ییی" },
        { "Arabic and swash Kaf", "كڪ", "کک" },
        { "Teh Marbuta, Heh with Yeh, Heh Goal", "ةۀہ", "ههه" },
        { "Alef with Madda or Hamza", "آأإٱ", "اااا" },
        { "Waw with Hamza", "ؤ", "و" },
        { "non-joiner, joiner, direction marks, Tatweel", "ب‌پ‍ت‎ث‏جـچ", "بپتثجچ" },
        { "vowel marks", "بَِّ", "ب" },
        { "every kind of blank", " \tا\u00a0ب\u2009پ\u202fت\u3000", "ابپت" },
        { "punctuation", "(ا)-ب.،پ", "ابپ" },
        { "Persian letters stay", "پچژگکی", "پچژگکی" },
        { "broken UTF-8 becomes the replacement character", "ا\xe2\x82",
            "ا\xef\xbf\xbd\xef\xbf\xbd" },
        { "an overlong form is not a slash", "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd" },
        { "a surrogate is not a character", "\xed\xa0\x80",
            "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" },
        { "beyond Unicode", "\xf4\x90\x80\x80",
            "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" },
        { "four bytes kept", "\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(towns::SearchKey(c.typed), c.key) << c.name;
}
