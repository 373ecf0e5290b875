// The rounding is done on the binary value m × 2^e itself, in integers, with no decimal expansion
// of it: most values the windows show fit 128-bit arithmetic (a float's integer part always does,
// and m × 10^decimals for the few decimals the windows use), and the rest (doubles beyond 2^128,
// tiny values in the shortest form, very many decimals) are rounded by a floating-point estimate
// with a proven error bound, settled by exact big-integer comparison with the halfway point only
// when the estimate lies too near it.
#include "seismic/display.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace seismic {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kNoRounding = -1;

// Powers of ten and of five, as far as 128 bits reach.
constexpr std::array<Wide, 39> kPow10 = [] {
    std::array<Wide, 39> powers {};
    Wide power = 1;
    for (Wide &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
constexpr std::array<Wide, 56> kPow5 = [] {
    std::array<Wide, 56> powers {};
    Wide power = 1;
    for (Wide &p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();
constexpr int kPow5Step = 27; // the largest power of five in 64 bits

int BitWidth(Wide value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high)
                     : std::bit_width(static_cast<std::uint64_t>(value));
}

// The number of decimal digits of 2^(w − 1), the smallest number w bits wide: a number of that
// width has this many digits or one more.
constexpr std::array<int, 129> kDigitsAtWidth = [] {
    std::array<int, 129> digits {};
    for (int width = 1; width <= 128; ++width) {
        Wide value = Wide(1) << (width - 1);
        while (value != 0) {
            ++digits[width];
            value /= 10;
        }
    }
    return digits;
}();

int DecimalDigits(Wide value)
{
    const int digits = kDigitsAtWidth[BitWidth(value)];
    return digits < 39 && value >= kPow10[digits] ? digits + 1 : digits;
}

// A binary value's magnitude as mantissa × 2^exponent, the mantissa odd.
struct Binary
{
    std::uint64_t mantissa;
    int exponent;
};

Binary Decompose(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    return { mantissa >> zeros, exponent + zeros };
}

// The number written: digits × 10^position, digits at most 10^significant.
struct Rounded
{
    std::uint64_t digits;
    int position;
};

// value × 10^position, an exact decimal, kept to `significant` digits (half to even).
Rounded ToSignificant(Wide value, int position, int significant)
{
    if (value == 0)
        return { 0, 0 };
    const int digits = DecimalDigits(value);
    if (digits <= significant)
        return { static_cast<std::uint64_t>(value), position };
    const int dropped = digits - significant;
    Wide kept;
    Wide rest;
    Wide unit = kPow10[dropped];
    if (value >> 64 == 0) {
        const auto narrow = static_cast<std::uint64_t>(value);
        const auto divisor = static_cast<std::uint64_t>(unit);
        kept = narrow / divisor;
        rest = narrow % divisor;
    } else {
        kept = value / unit;
        rest = value % unit;
    }
    const Wide half = unit / 2; // the unit is even
    if (rest > half || (rest == half && kept % 2 == 1))
        ++kept;
    return { static_cast<std::uint64_t>(kept), position + dropped };
}

// value / 2^bits, half to even; value below 2^127.
Wide ShiftRounded(Wide value, int bits)
{
    if (bits >= 128)
        return 0; // below half of 2^bits
    const Wide kept = value >> bits;
    const Wide rest = value - (kept << bits);
    const Wide half = Wide(1) << (bits - 1);
    return rest > half || (rest == half && kept % 2 == 1) ? kept + 1 : kept;
}

// An unsigned integer of up to 3072 bits, enough for every number below: a double's mantissa
// times at most 5^1074 (a double has at most 1074 places) and a few digits more, or 5^1200.
class Big
{
public:
    explicit Big(Wide value = 0)
    {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint64_t>(value);
            value >>= 64;
        }
    }

    // Copies only the limbs in use: most numbers here are a few limbs long.
    Big(const Big &other)
        : size_(other.size_)
    {
        std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
    }
    Big &operator=(const Big &other)
    {
        size_ = other.size_;
        std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
        return *this;
    }

    bool IsZero() const { return size_ == 0; }

    int BitWidth() const
    {
        return size_ == 0 ? 0 : 64 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
    }

    void Multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const Wide product = Wide(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0)
            limbs_[size_++] = carry;
    }

    void MultiplyPow5(int exponent)
    {
        for (; exponent >= kPow5Step; exponent -= kPow5Step)
            Multiply(static_cast<std::uint64_t>(kPow5[kPow5Step]));
        if (exponent > 0)
            Multiply(static_cast<std::uint64_t>(kPow5[exponent]));
    }

    void ShiftLeft(int bits)
    {
        if (size_ == 0 || bits == 0)
            return;
        const int words = bits / 64;
        const int rest = bits % 64;
        if (rest == 0) {
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[i + words] = limbs_[i];
        } else {
            limbs_[size_ + words] = limbs_[size_ - 1] >> (64 - rest);
            for (int i = size_ - 1; i > 0; --i)
                limbs_[i + words] = (limbs_[i] << rest) | (limbs_[i - 1] >> (64 - rest));
            limbs_[words] = limbs_[0] << rest;
            ++size_;
        }
        std::fill_n(limbs_.begin(), words, 0);
        size_ += words;
        Trim();
    }

    // Drops the lowest `bits` bits, rounding half to even on what is dropped.
    void ShiftRightRounded(int bits)
    {
        const int halfBit = bits - 1;
        const bool half = Bit(halfBit);
        bool below = false;
        for (int i = 0; i < halfBit / 64 && i < size_; ++i)
            below = below || limbs_[i] != 0;
        if (halfBit / 64 < size_ && halfBit % 64 != 0)
            below = below || (limbs_[halfBit / 64] << (64 - halfBit % 64)) != 0;

        const int words = bits / 64;
        const int rest = bits % 64;
        if (words >= size_) {
            size_ = 0;
        } else {
            for (int i = 0; i + words < size_; ++i) {
                std::uint64_t limb = limbs_[i + words] >> rest;
                if (rest != 0 && i + words + 1 < size_)
                    limb |= limbs_[i + words + 1] << (64 - rest);
                limbs_[i] = limb;
            }
            size_ -= words;
            Trim();
        }
        if (half && (below || (size_ > 0 && limbs_[0] % 2 == 1)))
            AddOne();
    }

    int Compare(const Big &other) const
    {
        if (size_ != other.size_)
            return size_ < other.size_ ? -1 : 1;
        for (int i = size_ - 1; i >= 0; --i) {
            if (limbs_[i] != other.limbs_[i])
                return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // The highest 64 bits: the value is about top × 2^shift.
    std::uint64_t Top(int &shift) const
    {
        const int width = BitWidth();
        if (width <= 64) {
            shift = 0;
            return size_ == 0 ? 0 : limbs_[0];
        }
        shift = width - 64;
        const int word = shift / 64;
        const int rest = shift % 64;
        std::uint64_t top = limbs_[word] >> rest;
        if (rest != 0)
            top |= limbs_[word + 1] << (64 - rest);
        return top;
    }

private:
    bool Bit(int index) const
    {
        return index / 64 < size_ && ((limbs_[index / 64] >> (index % 64)) & 1) != 0;
    }

    void AddOne()
    {
        for (int i = 0; i < size_; ++i) {
            if (++limbs_[i] != 0)
                return;
        }
        limbs_[size_++] = 1;
    }

    void Trim()
    {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::array<std::uint64_t, 48> limbs_; // those from size_ up are unused
    int size_ = 0;
};

// A positive number a × 2^twos × 5^fives, exactly.
struct Exact
{
    Big a;
    int twos;
    int fives;
};

// The sign of x − c × 2^twos × 5^fives, with both sides multiplied out to integers.
int Compare(const Exact &x, std::uint64_t c, int twos, int fives)
{
    Big left = x.a;
    Big right(c);
    const int fiveDifference = x.fives - fives;
    const int twoDifference = x.twos - twos;
    (fiveDifference >= 0 ? left : right).MultiplyPow5(std::abs(fiveDifference));
    (twoDifference >= 0 ? left : right).ShiftLeft(std::abs(twoDifference));
    return left.Compare(right);
}

// x / 10^position rounded half to even, found from a guess by exact comparison with the halfway
// points (2r ± 1) × 10^position / 2 = (2r ± 1) × 2^(position − 1) × 5^position.
std::uint64_t RoundAt(const Exact &x, int position, std::uint64_t guess)
{
    // x against k × unit, for an odd k: both sides multiplied by the same powers of two and
    // five so that they are integers.
    Big scaled = x.a;
    Big unit(1);
    const int fiveDifference = x.fives - position;
    const int twoDifference = x.twos - (position - 1);
    (fiveDifference >= 0 ? scaled : unit).MultiplyPow5(std::abs(fiveDifference));
    (twoDifference >= 0 ? scaled : unit).ShiftLeft(std::abs(twoDifference));
    const auto against = [&](std::uint64_t odd) {
        Big halfway = unit;
        halfway.Multiply(odd);
        return scaled.Compare(halfway);
    };

    // Down while x ≤ r − 1/2, then up while x > r + 1/2: r − 1/2 < x ≤ r + 1/2 after.
    std::uint64_t r = guess;
    while (r > 0 && against(2 * r - 1) <= 0)
        --r;
    int above = 0;
    while ((above = against(2 * r + 1)) > 0)
        ++r;
    if (above == 0 && r % 2 == 1)
        ++r; // halfway between r and r + 1
    return r;
}

// Floating-point estimates of x, with a bound on their error, so that the exact comparisons
// above are needed only when an estimate lies too near a halfway point to decide. A double
// suffices for seven digits and is much quicker than the x87 long double that fifteen need.
static_assert(std::numeric_limits<long double>::digits >= 64
        && std::numeric_limits<long double>::min_exponent10 < -1000,
    "the estimates need the 64-bit mantissa and wide range of x87 or quadruple long double");

// 5^k for |k| ≤ Reach: positive powers from their exact value cut to 64 bits, negative ones by
// one division by those.
template <class Real, int Reach> const std::array<Real, 2 * Reach + 1> &Pow5Table()
{
    static const auto table = [] {
        std::array<Real, 2 * Reach + 1> powers {};
        Big exact(1);
        for (int k = 0; k <= Reach; ++k) {
            int shift = 0;
            const std::uint64_t top = exact.Top(shift);
            const Real power = std::ldexp(static_cast<Real>(top), shift);
            powers[static_cast<std::size_t>(Reach + k)] = power;
            powers[static_cast<std::size_t>(Reach - k)] = 1 / power;
            exact.Multiply(5);
        }
        return powers;
    }();
    return table;
}

// floor(log10 x), or one below it near a power of ten: log2 x from the bit width and a straight
// line through the top bits (at most 0.09 under it), then times log10 2.
int EstimateLeadingPosition(const Exact &x)
{
    int shift = 0;
    const std::uint64_t top = x.a.Top(shift);
    const int width = std::bit_width(top);
    const double fraction = std::ldexp(static_cast<double>(top), -(width - 1)) - 1;
    const double log2 = width - 1 + fraction + shift + x.twos;
    return static_cast<int>(std::floor(log2 * 0.30102999566398120 + x.fives * 0.69897000433601880));
}

template <class Real> struct Estimate
{
    Real value; // about x / 10^position
    Real error; // at most this far from it
};

// Relative errors, with ε the epsilon of Real: under 2^-63 from cutting x to 64 bits and as much
// from cutting the power of five; ε/2 each from converting both to Real, from the division that
// makes a negative power and from the product. Under 2^-62 + 2ε in all, which is at most 4ε for
// double and for long double; 8ε is allowed. The power of two is exact.
template <class Real, int Reach>
std::optional<Estimate<Real>> EstimateAt(const Exact &x, int position)
{
    const int fives = x.fives - position;
    if (std::abs(fives) > Reach)
        return std::nullopt;
    int shift = 0;
    const std::uint64_t top = x.a.Top(shift);
    const Real value = std::ldexp(static_cast<Real>(top), shift + x.twos - position)
        * Pow5Table<Real, Reach>()[static_cast<std::size_t>(Reach + fives)];
    return Estimate<Real> { value, value * 8 * std::numeric_limits<Real>::epsilon() };
}

// The integer nearest the estimated number, when the error bound leaves no doubt.
template <class Real> bool CertainNearest(const Estimate<Real> &t, std::uint64_t &nearest)
{
    if (!(t.error < Real(0.25)) || !(t.value >= 0))
        return false;
    const Real whole = std::floor(t.value);
    const Real fraction = t.value - whole; // exact
    if (fraction < Real(0.5) - t.error)
        nearest = static_cast<std::uint64_t>(whole);
    else if (fraction > Real(0.5) + t.error)
        nearest = static_cast<std::uint64_t>(whole) + 1;
    else
        return false;
    return true;
}

// x kept to `significant` digits, half to even on its exact value; nothing when a power of five
// falls outside the table of Real.
template <class Real, int Reach>
std::optional<Rounded> RoundSignificant(const Exact &x, int significant)
{
    const auto lowest = static_cast<std::uint64_t>(kPow10[significant - 1]);
    const auto highest = static_cast<std::uint64_t>(kPow10[significant]);
    const auto lowestEstimate = static_cast<Real>(lowest);
    const auto highestEstimate = static_cast<Real>(highest);
    int lead = EstimateLeadingPosition(x);
    for (;;) {
        const int position = lead - significant + 1;
        const std::optional<Estimate<Real>> t = EstimateAt<Real, Reach>(x, position);
        if (!t)
            return std::nullopt;
        // Clearly more digits than wanted (x ≥ 10^(lead + 1)), or fewer (x < 10^lead).
        if (t->value - t->error > highestEstimate + 1) {
            ++lead;
            continue;
        }
        if (t->value + t->error < lowestEstimate - 1) {
            --lead;
            continue;
        }
        std::uint64_t r = 0;
        if (!CertainNearest(*t, r)) {
            const Real guess = std::clamp(t->value, Real(0), highestEstimate + 1);
            r = RoundAt(x, position, static_cast<std::uint64_t>(guess + Real(0.5)));
        }
        if (r > highest) {
            ++lead;
            continue;
        }
        // Exactly 10^significant is a carry, or the same number one place up: written alike.
        // Exactly 10^(significant − 1) may have come up from below 10^lead.
        if (r < lowest
            || (r == lowest && !(t->value - t->error >= lowestEstimate)
                && Compare(x, 1, lead, lead) < 0)) {
            --lead;
            continue;
        }
        return Rounded { r, position };
    }
}

Rounded RoundSignificant(const Exact &x, int significant)
{
    if (significant <= kFloatDigits) {
        if (const std::optional<Rounded> r = RoundSignificant<double, 300>(x, significant))
            return *r;
    }
    // Far enough for any double: a power of five beyond 5^1200 would need more than 1074
    // decimals of a number below 2^53.
    return *RoundSignificant<long double, 1200>(x, significant);
}

// Rounds to `decimals` places (none for kNoRounding or any count below zero), then keeps at most
// `significant` digits of the decimal that gave.
Rounded Round(const Binary &b, int decimals, int significant)
{
    const int places = std::max(0, -b.exponent); // decimal places of the exact value
    if (decimals >= 0 && decimals < places) {
        if (decimals < static_cast<int>(kPow10.size())
            && std::bit_width(b.mantissa) + BitWidth(kPow10[decimals]) <= 127) {
            const Wide scaled = ShiftRounded(b.mantissa * kPow10[decimals], places);
            return ToSignificant(scaled, -decimals, significant);
        }
        // value × 10^decimals = mantissa × 5^decimals / 2^(places − decimals)
        Big scaled(b.mantissa);
        scaled.MultiplyPow5(decimals);
        scaled.ShiftRightRounded(places - decimals);
        if (scaled.IsZero())
            return { 0, 0 };
        return RoundSignificant({ scaled, -decimals, -decimals }, significant);
    }
    // The exact value itself is rounded.
    if (b.exponent >= 0) {
        if (std::bit_width(b.mantissa) + b.exponent <= 128)
            return ToSignificant(Wide(b.mantissa) << b.exponent, 0, significant);
    } else if (places < static_cast<int>(kPow5.size())
        && std::bit_width(b.mantissa) + BitWidth(kPow5[places]) <= 128) {
        return ToSignificant(b.mantissa * kPow5[places], -places, significant);
    }
    return RoundSignificant({ Big(b.mantissa), b.exponent, 0 }, significant);
}

std::string Write(bool negative, Rounded r)
{
    if (r.digits == 0)
        return "0"; // also for a negative value that rounds to zero
    while (r.digits % 10 == 0) {
        r.digits /= 10;
        ++r.position;
    }
    char buffer[24];
    const char *const first = buffer;
    const char *const end = std::to_chars(buffer, buffer + sizeof buffer, r.digits).ptr;
    const auto count = static_cast<std::size_t>(end - first);
    const std::size_t sign = negative ? 1 : 0;
    // Filled with zeros first, then the sign, the digits and the point put in: one allocation.
    if (r.position >= 0) {
        std::string text(sign + count + static_cast<std::size_t>(r.position), '0');
        if (negative)
            text[0] = '-';
        std::copy(first, end, text.begin() + static_cast<std::ptrdiff_t>(sign));
        return text;
    }
    const auto decimals = static_cast<std::size_t>(-r.position);
    const std::size_t integer = count > decimals ? count - decimals : 1; // a zero before the point
    std::string text(sign + integer + 1 + decimals, '0');
    if (negative)
        text[0] = '-';
    text[sign + integer] = '.';
    const std::size_t last = text.size();
    if (count > decimals) {
        std::copy(first, first + integer, text.begin() + static_cast<std::ptrdiff_t>(sign));
        std::copy(
            first + integer, end, text.begin() + static_cast<std::ptrdiff_t>(sign + integer + 1));
    } else {
        std::copy(first, end, text.begin() + static_cast<std::ptrdiff_t>(last - count));
    }
    return text;
}

std::string Format(double value, int decimals, int significantDigits)
{
    if (!std::isfinite(value))
        return {}; // callers refuse such values before they reach a box
    if (value == 0)
        return "0";
    return Write(
        std::signbit(value), Round(Decompose(std::fabs(value)), decimals, significantDigits));
}

} // namespace

std::string FormatRounded(float value, int decimals)
{
    return Format(value, decimals, kFloatDigits);
}

std::string FormatRounded(double value, int decimals)
{
    return Format(value, decimals, kDoubleDigits);
}

std::string FormatShortest(float value)
{
    return Format(value, kNoRounding, kFloatDigits);
}

std::string FormatShortest(double value)
{
    return Format(value, kNoRounding, kDoubleDigits);
}

} // namespace seismic
