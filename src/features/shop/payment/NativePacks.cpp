/*
 * Reads the downloaded pack list into packs that can be sold, and derives from the same JSON what
 * the purchase log needs. Bad entries never throw: they are skipped with a warning, or give an
 * empty name or no price.
 */
#include "features/shop/payment/NativePacks.h"

#include "base/Strings.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace velmor {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::int64_t> WholeNumber(const Json& pack, const char* key)
{
    const auto found = pack.find(key);
    // The list writes its numbers as strings, so "500" is read while a bare 500 counts as missing.
    if (found == pack.end() || !found->is_string())
        return std::nullopt;
    return ParseLong(found->get<std::string>());
}

std::string TextOf(const Json& pack, const char* key)
{
    const auto found = pack.find(key);
    return found != pack.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::vector<NativePack> ReadNativePacks(const OrderedMap<std::string, std::string>& entries)
{
    std::vector<NativePack> packs;
    for (const auto& [id, text] : entries) {
        // With exceptions off, broken JSON gives a discarded value. That is no object, so both
        // figures stay empty and the pack is skipped below.
        const Json pack = Json::parse(text, nullptr, false);
        const std::optional<std::int64_t> amount = pack.is_object() ? WholeNumber(pack, "amount") : std::nullopt;
        const std::optional<std::int64_t> cash = pack.is_object() ? WholeNumber(pack, "cash") : std::nullopt;
        if (!amount || !cash) {
            Log::Warning("The pack list's pack " + id + " has no whole amount or cash, so it is not offered.");
            continue;
        }
        // An amount of 550 with cash 500 passes with a bonus of 50; 450 with 500 would make the
        // bonus -50.
        if (*cash < 0 || *amount < *cash) {
            Log::Warning("The pack list's pack " + id +
                         " gives less than its cash or than nothing, so it is not offered.");
            continue;
        }
        packs.push_back({id, *amount, *cash, TextOf(pack, "name")});
    }
    // Stable, so packs of equal amount keep the order of the list.
    std::ranges::stable_sort(packs, std::greater{}, &NativePack::Amount);
    return packs;
}

std::string NameOf(const std::string& pack)
{
    const Json read = Json::parse(pack, nullptr, false);
    return read.is_object() ? TextOf(read, "name") : std::string();
}

std::optional<float> PriceInUsd(std::string_view name)
{
    std::string figure(name);
    // "4.99 USD" leaves "4.99 ", which is trimmed and read as 4.99. Any other sign, as in "$4.99",
    // stays in the text and gives no price.
    for (std::size_t at = figure.find("USD"); at != std::string::npos; at = figure.find("USD"))
        figure.erase(at, 3);
    const std::string_view trimmed = Trim(figure);
    float price = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), price);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return price;
}

std::string LoggedPackId(std::string packId)
{
    // The search goes on behind the four letters just written, so "cash22" becomes "cash2" and is
    // not shortened again.
    for (std::size_t at = packId.find("cash2"); at != std::string::npos; at = packId.find("cash2", at + 4))
        packId.replace(at, 5, "cash");
    return packId;
}

} // namespace velmor
