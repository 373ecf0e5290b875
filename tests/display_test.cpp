#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "seismic/display.h"

using seismic::FormatRounded;
using seismic::FormatShortest;

TEST(Display, RoundsTheExactBinaryValueHalfToEven)
{
    struct Case
    {
        double value;
        bool single;
        int decimals;
        const char *text;
    };
    const Case cases[] = {
        { 96.25, true, 1, "96.2" }, // exact tie, to even
        { 96.35, true, 1, "96.3" }, // the float of 96.35 lies below it
        { 96.35, false, 1, "96.3" }, // and so does the double
        { 0.09625, true, 4, "0.0962" }, // the float nearest 0.09625 lies below it
        { 0.125, true, 2, "0.12" },
        { 0.375, true, 2, "0.38" },
        { 2.5, false, 0, "2" },
        { 3.5, false, 0, "4" },
        { 104.2, true, 1, "104.2" },
        { 1.0, true, 3, "1" },
        { 0.036, false, 4, "0.036" },
        { 1100.0, true, 2, "1100" },
        { 7700.0, false, 2, "7700" },
        { 0.25, true, 2, "0.25" },
        { -0.00001, true, 4, "0" }, // no negative zero
        { -1.5, true, 3, "-1.5" },
        { 0.99996, false, 4, "1" }, // carry into the integer part
        { 9.99999, true, 2, "10" },
    };
    for (const Case &c : cases) {
        const std::string text = c.single ? FormatRounded(static_cast<float>(c.value), c.decimals)
                                          : FormatRounded(c.value, c.decimals);
        EXPECT_EQ(text, c.text) << c.value << " to " << c.decimals;
    }
}

TEST(Display, SignificantDigitsFollowThePrecision)
{
    EXPECT_EQ(FormatShortest(0.35f), "0.35");
    EXPECT_EQ(FormatShortest(7.5f), "7.5");
    EXPECT_EQ(FormatShortest(200.0f), "200");
    EXPECT_EQ(FormatShortest(0.0f), "0");
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatShortest(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(FormatRounded(1234567.8f, 1), "1234568"); // seven digits of a float
    EXPECT_EQ(FormatRounded(123456789.0f, 2), "123456800");
    EXPECT_EQ(FormatRounded(1e300 * 10 * 1e300, 2), ""); // infinity never becomes text
}

// The magnitudes from 2^52 up, once written as "0.9" or "0.34", and both ends of each range.
TEST(Display, ExtremeMagnitudesKeepTheirDigits)
{
    struct Case
    {
        const char *name;
        double value;
        bool single;
        int form; // decimals, or -1 for the shortest form
        std::string text;
    };
    const std::string zeros44(44, '0');
    const std::string zeros323(323, '0');
    const Case cases[] = {
        { "2^52 at 2 decimals", 0x1p52, false, 2, "4503599627370500" },
        { "2^53 at 2 decimals", 0x1p53, false, 2, "9007199254740990" },
        { "1e16 at 2 decimals", 1e16, false, 2, "10000000000000000" },
        { "1e17 shortest", 1e17, false, -1, "100000000000000000" },
        { "1e23 (just below) shortest", 1e23, false, -1, "100000000000000000000000" },
        { "-2^53 at 5 decimals", -0x1p53, false, 5, "-9007199254740990" },
        { "3.4e38f at 3 decimals", 3.4e38, true, 3, "34" + std::string(37, '0') },
        { "3.4e38f shortest", 3.4e38, true, -1, "34" + std::string(37, '0') },
        { "2^24 float at 1 decimal", 0x1p24, true, 1, "16777220" },
        { "largest double", 0x1.fffffffffffffp1023, false, -1,
            "179769313486232" + std::string(294, '0') },
        { "largest float", 0x1.fffffep127, true, 5, "340282300000000000000000000000000000000" },
        { "smallest double", 0x1p-1074, false, -1, "0." + zeros323 + "494065645841247" },
        { "smallest double at 5 decimals", -0x1p-1074, false, 5, "0" },
        { "smallest float", 0x1p-149, true, -1, "0." + zeros44 + "1401298" },
        { "negative smallest float", -0x1p-149, true, -1, "-0." + zeros44 + "1401298" },
    };
    for (const Case &c : cases) {
        const std::string text = c.single
            ? (c.form < 0 ? FormatShortest(static_cast<float>(c.value))
                          : FormatRounded(static_cast<float>(c.value), c.form))
            : (c.form < 0 ? FormatShortest(c.value) : FormatRounded(c.value, c.form));
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// The same texts whatever the C and C++ global locales: no grouping, no decimal comma, no
// Persian digits.
class DisplayLocale : public testing::TestWithParam<const char *>
{
};

// Makes the named locale the C and, where the C++ library makes named locales, the C++ global one
// for a scope, then puts the earlier ones back. MinGW's C++ library makes no locale but "C": on
// Windows the C library's locale alone is set, by its Windows name.
class GlobalLocale
{
public:
    explicit GlobalLocale(const char *name)
        : c_(std::setlocale(LC_ALL, nullptr))
    {
#ifdef _WIN32
        set_ = std::setlocale(LC_ALL, name) != nullptr;
#else
        try {
            cpp_ = std::locale::global(std::locale(name)); // sets the C locale too
            set_ = true;
        } catch (const std::runtime_error &) { }
#endif
    }
    ~GlobalLocale()
    {
        std::locale::global(cpp_);
        std::setlocale(LC_ALL, c_.c_str());
    }
    GlobalLocale(const GlobalLocale &) = delete;
    GlobalLocale &operator=(const GlobalLocale &) = delete;

    bool set() const
    {
        return set_;
    }

private:
    std::string c_;
    std::locale cpp_;
    bool set_ = false;
};

TEST_P(DisplayLocale, WritesTheSameTexts)
{
    const auto texts = [] {
        return std::vector<std::string> { FormatRounded(1234.5678f, 2), FormatRounded(-0.5f, 3),
            FormatRounded(1234567.25, 4), FormatShortest(0.35f), FormatShortest(1.0 / 3.0),
            FormatShortest(1e17), FormatShortest(3.4e38f), FormatShortest(0x1p-149f) };
    };
    const std::vector<std::string> classic = texts();
    EXPECT_EQ(classic[0], "1234.57");

    const char *name = GetParam();
    const GlobalLocale scope(name);
    if (!scope.set())
        GTEST_SKIP() << "locale " << name << " is not installed on this machine";
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), name);
    EXPECT_EQ(texts(), classic) << name;
}

// Windows names the C library's locales after the language and the country.
constexpr const char *kLocales[] = {
#ifdef _WIN32
    "C", "German_Germany.1252", "Persian_Iran.1256"
#else
    "C", "de_DE.UTF-8", "fa_IR.UTF-8"
#endif
};
INSTANTIATE_TEST_SUITE_P(Locales, DisplayLocale, testing::ValuesIn(kLocales),
    [](const testing::TestParamInfo<const char *> &info) {
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });
