// Every form the windows write, against the reference of display_reference.h: hand-worked ties
// (which check the reference as well), powers of two and ten with their neighbours, ties of every
// kind at each count of decimals, and random bit patterns of both types.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/display_reference.h"

namespace {

using display_reference::Actual;
using display_reference::Expected;
using display_reference::kShortest;

template <class T>
using Bits = std::conditional_t<std::is_same_v<T, float>, std::uint32_t, std::uint64_t>;

template <class T> std::span<const int> Forms()
{
    if constexpr (std::is_same_v<T, float>)
        return display_reference::kFloatForms;
    else
        return display_reference::kDoubleForms;
}

std::string FormName(int form)
{
    return form == kShortest ? "shortest" : std::to_string(form) + " decimals";
}

template <class T> std::string Describe(T value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s 0x%0*llx (%.*g)",
        std::is_same_v<T, float> ? "float" : "double", static_cast<int>(2 * sizeof(T)),
        static_cast<unsigned long long>(std::bit_cast<Bits<T>>(value)),
        std::numeric_limits<T>::max_digits10, static_cast<double>(value));
    return text;
}

// Each value in each form (by default those of its type) against the reference; the first few
// differences are reported with the value's bit pattern.
template <class T>
void ExpectAsReference(const std::string &family, const std::vector<T> &values,
    std::span<const int> forms = Forms<T>())
{
    constexpr long kReported = 10;
    long differences = 0;
    for (const T value : values) {
        for (const int form : forms) {
            const std::string expected = Expected(value, form);
            const std::string actual = Actual(value, form);
            if (actual != expected && ++differences <= kReported) {
                ADD_FAILURE() << family << ": " << Describe(value) << ", " << FormName(form)
                              << ": expected \"" << expected << "\", wrote \"" << actual << '"';
            }
        }
    }
    if (differences > kReported)
        ADD_FAILURE() << family << ": " << differences - kReported << " more differences";
}

// The value, its neighbours towards zero and away from it, and the three negated.
template <class T> void AddWithNeighbours(std::vector<T> &values, T value)
{
    for (const T v : { value, std::nextafter(value, T(0)),
             std::nextafter(value, std::numeric_limits<T>::infinity()) }) {
        if (std::isfinite(v)) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
}

// The T nearest a decimal written out, rounded by the library.
template <class T> bool Parse(const std::string &text, T &value)
{
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

template <class T> void ExpectPowersAsReference(const std::string &type)
{
    std::vector<T> powersOfTwo;
    for (int k = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
         k < std::numeric_limits<T>::max_exponent; ++k)
        AddWithNeighbours(powersOfTwo, std::ldexp(T(1), k));
    ExpectAsReference(type + " powers of two", powersOfTwo);

    std::vector<T> powersOfTen;
    for (int k = std::numeric_limits<T>::min_exponent10 - 20;
         k <= std::numeric_limits<T>::max_exponent10; ++k) {
        T value = 0;
        if (Parse("1e" + std::to_string(k), value) && value != 0)
            AddWithNeighbours(powersOfTen, value);
    }
    ExpectAsReference(type + " powers of ten", powersOfTen);
}

TEST(DisplayReference, AgreesWithHandWorkedTies)
{
    struct Case
    {
        const char *name;
        double value;
        bool single;
        int form;
        const char *text;
    };
    const Case cases[] = {
        { "0.125 to 2: halfway, 2 is even", 0.125, true, 2, "0.12" },
        { "0.375 to 2: halfway, 7 is odd", 0.375, true, 2, "0.38" },
        { "-0.125 to 2", -0.125, true, 2, "-0.12" },
        { "96.25 to 1: halfway", 96.25, true, 1, "96.2" },
        { "0.046875 to 5: 4687.5, 7 is odd", 0x1.8p-5, true, 5, "0.04688" },
        { "0.015625 to 5: 1562.5, 2 is even", 0x1p-6, false, 5, "0.01562" },
        { "0.015625 to 4: 156.25 is below halfway", 0x1p-6, false, 4, "0.0156" },
        { "0.015625 to 3: 15.625 is above halfway", 0x1p-6, false, 3, "0.016" },
        { "-0.00390625 to 2 is zero", -0x1p-8, false, 2, "0" },
        { "1048576.5: eighth digit 5 after a 6", 1048576.5, true, kShortest, "1048576" },
        { "1048577.5 to 1: exact, then eighth digit 5 after a 7", 1048577.5, true, 1, "1048578" },
        { "12345675: eighth digit 5 after a 7", 12345675, true, kShortest, "12345680" },
        { "12345665 to 2: eighth digit 5 after a 6", 12345665, true, 2, "12345660" },
        { "1000000000000005: sixteenth digit 5 after a 0", 1000000000000005, false, kShortest,
            "1000000000000000" },
        { "1000000000000015 to 3: sixteenth digit 5 after a 1", 1000000000000015, false, 3,
            "1000000000000020" },
        { "10000000000000050 (2 x 5000000000000025): halfway on a 0", 10000000000000050.0, false,
            kShortest, "10000000000000000" },
        { "10000000000000150 to 2: halfway on a 1", 10000000000000150.0, false, 2,
            "10000000000000200" },
        // 123.45674896240234375: five decimals give 123.45675, halfway at seven digits, on a 7.
        { "float 123.456749 to 5: made halfway", 0x1.edd3b6p+6, true, 5, "123.4568" },
        { "float 123.456749 to 4", 0x1.edd3b6p+6, true, 4, "123.4567" },
        { "float 123.456749 shortest: below halfway", 0x1.edd3b6p+6, true, kShortest, "123.4567" },
        // 12345678901.2345485687255859375: five decimals give ...23455, halfway on a 5.
        { "double 12345678901.2345486 to 5: made halfway", 0x1.6fee0e1a9e05bp+33, false, 5,
            "12345678901.2346" },
        { "double 12345678901.2345486 shortest", 0x1.6fee0e1a9e05bp+33, false, kShortest,
            "12345678901.2345" },
        // 12345678901.234653472900390625: five decimals give ...23465, halfway on a 6.
        { "double 12345678901.2346535 to 5: made halfway", 0x1.6fee0e1a9e092p+33, false, 5,
            "12345678901.2346" },
        { "double 12345678901.2346535 to 4", 0x1.6fee0e1a9e092p+33, false, 4, "12345678901.2347" },
        { "double 12345678901.2346535 shortest", 0x1.6fee0e1a9e092p+33, false, kShortest,
            "12345678901.2347" },
    };
    for (const Case &c : cases) {
        if (c.single) {
            const auto value = static_cast<float>(c.value);
            ASSERT_EQ(static_cast<double>(value), c.value) << c.name << ": not a float";
            EXPECT_EQ(Expected(value, c.form), c.text) << c.name << " (reference)";
            EXPECT_EQ(Actual(value, c.form), c.text) << c.name;
        } else {
            EXPECT_EQ(Expected(c.value, c.form), c.text) << c.name << " (reference)";
            EXPECT_EQ(Actual(c.value, c.form), c.text) << c.name;
        }
    }
}

TEST(DisplayReference, PowersOfTwoAndTenWithTheirNeighbours)
{
    ExpectPowersAsReference<float>("float");
    ExpectPowersAsReference<double>("double");
}

// Halfway between two neighbours `decimals` places apart lie exactly the odd multiples of
// 2^-(decimals + 1). All with small numerators, then in each binade of numerators up to the
// type's precision its first and last four and eight at random.
template <class T> std::vector<T> DecimalTies(int decimals, std::mt19937_64 &random)
{
    std::vector<T> ties;
    const auto add = [&](std::uint64_t odd) {
        const T tie = std::ldexp(static_cast<T>(odd), -(decimals + 1)); // exact
        ties.push_back(tie);
        ties.push_back(-tie);
    };
    for (std::uint64_t odd = 1; odd < 4096; odd += 2)
        add(odd);
    for (int width = 13; width <= std::numeric_limits<T>::digits; ++width) {
        const std::uint64_t low = std::uint64_t(1) << (width - 1);
        for (std::uint64_t i = 0; i < 4; ++i) {
            add(low + 1 + 2 * i);
            add(2 * low - 1 - 2 * i);
        }
        for (int i = 0; i < 8; ++i)
            add((low + random() % low) | 1);
    }
    return ties;
}

// Halfway at the last kept digit of the exact value: (10x + 5) × 10^k with 10x + 5 one digit
// longer than kept. Only k = -1 and 0 fit a float's 24 bits, and k = -1 to 1 a double's 53.
template <class T> std::vector<T> SignificantTies(std::mt19937_64 &random)
{
    constexpr int kKept = display_reference::kSignificant<T>;
    constexpr std::uint64_t kPrecision = std::uint64_t(1) << std::numeric_limits<T>::digits;
    std::uint64_t first = 1;
    for (int i = 1; i < kKept; ++i)
        first *= 10;
    const std::uint64_t end = 10 * first;
    struct Range
    {
        int k;
        std::uint64_t end; // x below this
    };
    const Range ranges[] = {
        { -1, std::min(end, kPrecision / 2) }, // x + 1/2
        { 0, std::min(end, (kPrecision - 5) / 10 + 1) }, // 10x + 5, odd
        { 1, std::min(end, (kPrecision / 25 - 1) / 2 + 1) }, // (2x + 1) × 25 × 2
    };
    std::vector<T> ties;
    for (const Range &range : ranges) {
        if (range.end <= first)
            continue;
        const auto add = [&](std::uint64_t x) {
            const std::uint64_t n = 10 * x + 5;
            const T tie = range.k < 0 ? static_cast<T>(x) + T(0.5)
                                      : static_cast<T>(range.k == 0 ? n : 10 * n); // exact
            ties.push_back(tie);
            ties.push_back(-tie);
        };
        for (std::uint64_t i = 0; i < 50; ++i) {
            add(first + i);
            add(range.end - 1 - i);
        }
        for (int i = 0; i < 1000; ++i)
            add(first + random() % (range.end - first));
    }
    return ties;
}

// Halfway made by the rounding to decimals: the values nearest `count` random decimals with
// `decimals` places whose last digit is a 5 one past the kept digits, and two neighbours each
// side.
template <class T>
std::vector<T> TiesMadeByDecimals(int decimals, int count, std::mt19937_64 &random)
{
    constexpr int kKept = display_reference::kSignificant<T>;
    constexpr T kInfinity = std::numeric_limits<T>::infinity();
    std::uint64_t first = 1;
    for (int i = 1; i < kKept; ++i)
        first *= 10;
    const auto places = static_cast<std::size_t>(decimals);
    std::vector<T> values;
    for (int i = 0; i < count; ++i) {
        std::string digits = std::to_string(10 * (first + random() % (9 * first)) + 5);
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
        T nearest = 0;
        if (!Parse(digits, nearest) || nearest >= display_reference::kWhole<T>)
            continue;
        AddWithNeighbours(values, nearest);
        const T below = std::nextafter(std::nextafter(nearest, T(0)), T(0));
        const T above = std::nextafter(std::nextafter(nearest, kInfinity), kInfinity);
        values.insert(values.end(), { below, -below, above, -above });
    }
    return values;
}

template <class T> void ExpectTiesAsReference(const std::string &type)
{
    std::mt19937_64 random(2800);
    for (const int form : Forms<T>()) {
        if (form == kShortest)
            continue;
        ExpectAsReference(type + " halfway at " + FormName(form), DecimalTies<T>(form, random));
        ExpectAsReference(
            type + " made halfway by " + FormName(form), TiesMadeByDecimals<T>(form, 1000, random));
    }
    ExpectAsReference(type + " halfway at the last kept digit", SignificantTies<T>(random));
}

TEST(DisplayReference, TiesOfEveryKind)
{
    ExpectTiesAsReference<float>("float");
    ExpectTiesAsReference<double>("double");
}

TEST(DisplayReference, MillionRandomBitPatternsOfEachType)
{
    std::mt19937_64 random(2800);
    std::vector<float> floats(1'000'000);
    for (float &f : floats)
        f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    ExpectAsReference("random float", floats);
    std::vector<double> doubles(1'000'000);
    for (double &d : doubles)
        d = std::bit_cast<double>(random());
    ExpectAsReference("random double", doubles);
}

// Far more decimals than the windows use take another way through the code (products past
// 128 bits); the values are kept small enough for the reference's 38 digits.
template <class T>
void ExpectManyDecimalsAsReference(const std::string &type, int firstTie, int lastTie, int lastMade)
{
    std::mt19937_64 random(2800);
    for (int decimals = firstTie; decimals <= lastTie; ++decimals) {
        const int form[] = { decimals };
        ExpectAsReference(
            type + " halfway at " + FormName(decimals), DecimalTies<T>(decimals, random), form);
    }
    for (int decimals = 6; decimals <= lastMade; ++decimals) {
        const int form[] = { decimals };
        ExpectAsReference(type + " made halfway by " + FormName(decimals),
            TiesMadeByDecimals<T>(decimals, 200, random), form);
    }
}

TEST(DisplayReference, ManyDecimals)
{
    ExpectManyDecimalsAsReference<float>("float", 25, 40, 50);
    ExpectManyDecimalsAsReference<double>("double", 17, 30, 60);

    std::mt19937_64 random(2800);
    for (int i = 0; i < 20000; ++i) {
        const double value
            = std::ldexp(std::bit_cast<double>((random() >> 12) | 0x3ff0000000000000) - 1,
                -static_cast<int>(random() % 40));
        const int decimals[] = { 17 + static_cast<int>(random() % 22) };
        ExpectAsReference("random double below 1", std::vector { value }, decimals);
        const float single = std::ldexp(
            std::bit_cast<float>(static_cast<std::uint32_t>(random() >> 41) | 0x3f800000) - 1,
            -75 - static_cast<int>(random() % 60));
        const int singleDecimals[] = { 31 + static_cast<int>(random() % 30) };
        ExpectAsReference("random float below 2^-75", std::vector { single }, singleDecimals);
    }
}

} // namespace
