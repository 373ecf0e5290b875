// Every one of the 2^32 float bit patterns through each form the windows write floats in
// (FormatRounded with 1 to 5 decimals, and FormatShortest), against the reference of
// tests/display_reference.h. Too long for the suite; ./check-display.sh builds and runs it.
//
// Usage: check_display [first last]   bit patterns in hexadecimal, both included; all by default
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/display_reference.h"

namespace {

using display_reference::kFloatForms;
using display_reference::kShortest;

// 2^20 = 1,048,576 patterns, so the full range is 4096 blocks, handed out one at a time through
// the counter in main.
constexpr std::uint64_t kBlock = std::uint64_t(1) << 20; // bit patterns a thread takes at a time
constexpr std::size_t kShown = 10; // differences printed

// One mismatch: the bit pattern, the form from kFloatForms, the reference text and the text the
// formatting under test wrote.
struct Difference
{
    std::uint32_t bits;
    int form;
    std::string expected;
    std::string actual;
};

// Counts for one thread. Each worker owns its own Tally, so no field needs locking until main adds
// them up after the joins.
struct Tally
{
    std::uint64_t checked = 0; // finite values
    std::uint64_t skipped = 0; // NaN and infinities
    std::uint64_t compared = 0; // texts
    std::uint64_t differing = 0;
    std::vector<Difference> first; // the lowest bit patterns that differ, at most kShown
};

// Walks [begin, end) in rising order. Together with blocks being taken in rising order, this means
// first holds the lowest differing patterns its thread has met.
void Check(std::uint64_t begin, std::uint64_t end, Tally &tally)
{
    for (std::uint64_t pattern = begin; pattern < end; ++pattern) {
        // pattern is 64-bit so the loop bound can reach 2^32; every pattern inside the loop fits
        // in 32 bits.
        const auto bits = static_cast<std::uint32_t>(pattern);
        const auto value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) {
            ++tally.skipped;
            continue;
        }
        ++tally.checked;
        // Two shortcuts in the reference: from 2^23 up a float is a whole number, written the same
        // in every form; below 4e-6 it is under half of 10^-5, so zero at 1 to 5 decimals.
        const float magnitude = std::fabs(value);
        // The shortest text of a whole-number float is worked out once, then reused for all six
        // forms.
        const std::string whole = magnitude >= display_reference::kWhole<float>
            ? display_reference::Shortest(value)
            : std::string();
        for (const int form : kFloatForms) {
            std::string expected;
            if (magnitude >= display_reference::kWhole<float>)
                expected = whole;
            else if (form != kShortest && magnitude < 4e-6f)
                expected = "0";
            else
                expected = display_reference::Expected(value, form);
            std::string actual = display_reference::Actual(value, form);
            ++tally.compared;
            // Every mismatch is counted, but only the first kShown are kept with their texts.
            if (actual != expected) {
                ++tally.differing;
                if (tally.first.size() < kShown)
                    tally.first.push_back({ bits, form, std::move(expected), std::move(actual) });
            }
        }
    }
}

// Reads one hexadecimal bound. An empty string, trailing characters or a value past 0xffffffff (a
// leading minus wraps to one) ends the program with status 2, the same status as a usage error.
std::uint64_t ParseBits(const char *text)
{
    char *end = nullptr;
    const unsigned long long bits = std::strtoull(text, &end, 16);
    if (end == text || *end != '\0' || bits > 0xffffffffULL) {
        std::fprintf(stderr, "not a 32-bit pattern in hexadecimal: %s\n", text);
        std::exit(2);
    }
    return bits;
}

} // namespace

int main(int argc, char **argv)
{
    std::uint64_t begin = 0;
    // end is one past the last pattern. It is held in 64 bits, so ParseBits("ffffffff") + 1 = 2^32
    // does not wrap.
    std::uint64_t end = std::uint64_t(1) << 32;
    if (argc == 3) {
        begin = ParseBits(argv[1]);
        end = ParseBits(argv[2]) + 1;
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [first last]\n", argv[0]);
        return 2;
    }
    if (end <= begin) {
        std::fprintf(stderr, "the last bit pattern comes before the first\n");
        return 2;
    }

    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // started.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::printf("float bit patterns 0x%08llx to 0x%08llx, forms: 1, 2, 3, 4, 5 decimals and "
                "shortest; %u threads\n",
        static_cast<unsigned long long>(begin), static_cast<unsigned long long>(end - 1), threads);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    // Rounds up: a range of 1.5 × 2^20 patterns makes 2 blocks, and the second holds only 2^19
    // because Check stops at end.
    const std::uint64_t blocks = (end - begin + kBlock - 1) / kBlock;
    std::atomic<std::uint64_t> next { 0 };
    std::atomic<std::uint64_t> done { 0 };
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // next++ gives each block number to exactly one thread, and each thread's blocks come
            // to it in rising order. Numbers past blocks just end the loop.
            for (std::uint64_t block; (block = next++) < blocks;) {
                const std::uint64_t from = begin + block * kBlock;
                Check(from, std::min(end, from + kBlock), tallies[t]);
                ++done;
            }
        });
    }

    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Progress every minute or so, while the workers run.
    for (double reported = 0; done < blocks;) {
        // Polls every 200 ms, so the wait ends soon after the last block, and prints once 60 s
        // have passed since the last line. The estimate is elapsed / fraction − elapsed: 25 %
        // after 60 s gives 180 s to go.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (seconds() - reported >= 60 && done < blocks) {
            reported = seconds();
            const double fraction = static_cast<double>(done) / static_cast<double>(blocks);
            std::printf("  %5.1f %% after %.0f s, about %.0f s to go\n", 100 * fraction, reported,
                fraction > 0 ? reported / fraction - reported : 0);
            std::fflush(stdout);
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    const double elapsed = seconds();

    Tally total;
    // Any of the overall lowest kShown differences is among its own thread's lowest kShown.
    // Sorting the merged lists and printing the first kShown therefore gives the overall lowest.
    for (Tally &tally : tallies) {
        total.checked += tally.checked;
        total.skipped += tally.skipped;
        total.compared += tally.compared;
        total.differing += tally.differing;
        for (Difference &difference : tally.first)
            total.first.push_back(std::move(difference));
    }
    std::sort(total.first.begin(), total.first.end(),
        [](const Difference &a, const Difference &b) { return a.bits < b.bits; });

    std::printf("checked %llu finite floats, skipped %llu (NaN and infinities)\n",
        static_cast<unsigned long long>(total.checked),
        static_cast<unsigned long long>(total.skipped));
    std::printf("compared %llu texts, %llu differ\n",
        static_cast<unsigned long long>(total.compared),
        static_cast<unsigned long long>(total.differing));
    for (std::size_t i = 0; i < std::min(kShown, total.first.size()); ++i) {
        const Difference &d = total.first[i];
        const std::string form
            = d.form == kShortest ? "shortest" : std::to_string(d.form) + " decimals";
        // %.9g gives enough significant digits to tell any two floats apart.
        std::printf("  0x%08x (%.9g), %s: expected \"%s\", wrote \"%s\"\n", d.bits,
            static_cast<double>(std::bit_cast<float>(d.bits)), form.c_str(), d.expected.c_str(),
            d.actual.c_str());
    }
    std::printf("time %.1f s (%.1f min) on %u threads\n", elapsed, elapsed / 60, threads);
    // Status 0 only when every text matched, 1 when any differed; 2 is kept for bad arguments.
    return total.differing == 0 ? 0 : 1;
}
