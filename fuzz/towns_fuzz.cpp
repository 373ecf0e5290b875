// The town search on raw bytes, as a user can type or paste them: the search key decodes any
// bytes without undefined behaviour and folding it again changes nothing; every town listed
// contains the key; the names that begin with it come first; a province narrows the list to its
// own towns.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "towns/towns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto provinces = towns::Provinces();
    const bool narrowed = data.ConsumeBool();
    const std::string_view province = narrowed
        ? provinces[data.ConsumeIntegralInRange<std::size_t>(0, provinces.size() - 1)]
        : std::string_view();
    const std::string typed = data.ConsumeRemainingBytesAsString();

    const std::string key = towns::SearchKey(typed);
    fuzz::Expect(towns::SearchKey(key) == key, "folding the key again changed it", key);
    bool inPrefixes = true;
    for (const towns::Town &town : towns::SearchTowns(typed, province)) {
        const std::string name = towns::SearchKey(town.name);
        const std::size_t at = name.find(key);
        fuzz::Expect(
            at != std::string::npos, "a town listed without the key", std::string(town.name));
        fuzz::Expect(!narrowed || town.province == province, "a town of another province",
            std::string(town.province));
        fuzz::Expect(at != 0 || inPrefixes, "a prefix after other matches", std::string(town.name));
        inPrefixes = at == 0;
    }
    return 0;
}
