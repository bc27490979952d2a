#pragma once

#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/TestSandbox.h"

#include <map>
#include <optional>
#include <vector>

namespace velmor {

/// The keys of a synchronised hero record, written out here rather than taken from the client that reads them.
namespace HeroKey {
inline constexpr int Id = 0;
/// The six worn pieces, helmet to boots, take this key and the five after it.
inline constexpr int FirstPiece = 10;
inline constexpr int Seal = 33;
} // namespace HeroKey

/// A hero record as a server that ignores its own tables could sync it, key by key: the sandbox's sync looks each
/// hero up in the tables and would refuse to write these.
struct HostileHero {
    int Id = 0;
    /// A new record replaces the whole hero; otherwise only the keys given change.
    bool New = false;
    std::map<int, int> Ints;
    std::map<int, int64_t> Longs;
    std::map<int, std::vector<int>> Arrays;
};

/// The heroes' element of a sync: the records, and the titles and the warlord when they are given.
inline FBEncode HostileHeroesElement(const std::vector<HostileHero>& heroes,
                                     const std::optional<std::map<int, int>>& titles = {},
                                     std::optional<int> warlord = {})
{
    constexpr int RecordsKey = 0;
    constexpr int TitlesKey = 1;
    constexpr int WarlordKey = 3;
    std::vector<FBEncode> records;
    for (const HostileHero& hero : heroes) {
        FBEncode fields = MapElement(hero.Id, hero.New ? SyncMapHeader::ADD : SyncMapHeader::MODIFY);
        fields.addInt(HeroKey::Id, hero.Id);
        for (const auto& [key, value] : hero.Ints)
            fields.addInt(key, value);
        for (const auto& [key, value] : hero.Longs)
            fields.addLong(key, value);
        for (const auto& [key, values] : hero.Arrays)
            fields.addArrayInt(key, values);
        records.push_back(std::move(fields));
    }
    FBEncode element = SyncElement(ClientModel::PROP_HEROES);
    if (!records.empty())
        element.addArrayObject(RecordsKey, records);
    if (titles)
        element.addMapInt(TitlesKey, FBEncode::Entries<int>(titles->begin(), titles->end()));
    if (warlord)
        element.addInt(WarlordKey, *warlord);
    return element;
}

/// Pushes the sync elements as the role's own push.
inline void PushSync(TestSandbox& server, std::vector<FBEncode> elements)
{
    server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, elements));
}

struct HostileHeroRecords {
    std::vector<HostileHero> Heroes;
    /// The holder of each general's title, as the hero element's map carries it.
    std::optional<std::map<int, int>> Titles;
    std::optional<int> Warlord;

    void PushTo(TestSandbox& server) const { PushSync(server, {HostileHeroesElement(Heroes, Titles, Warlord)}); }
};

} // namespace velmor
