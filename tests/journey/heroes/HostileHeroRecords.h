#pragma once

#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/TestSandbox.h"

#include <map>
#include <optional>
#include <vector>

namespace velmor {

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

struct HostileHeroRecords {
    std::vector<HostileHero> Heroes;
    /// The holder of each general's title, as the hero element's map carries it.
    std::optional<std::map<int, int>> Titles;
    std::optional<int> Warlord;

    void PushTo(TestSandbox& server) const
    {
        std::vector<FBEncode> heroes;
        for (const HostileHero& hero : Heroes) {
            FBEncode fields = MapElement(hero.Id, hero.New ? SyncMapHeader::ADD : SyncMapHeader::MODIFY);
            fields.addInt(0, hero.Id);
            for (const auto& [key, value] : hero.Ints)
                fields.addInt(key, value);
            for (const auto& [key, value] : hero.Longs)
                fields.addLong(key, value);
            for (const auto& [key, values] : hero.Arrays)
                fields.addArrayInt(key, values);
            heroes.push_back(std::move(fields));
        }
        FBEncode element = SyncElement(ClientModel::PROP_HEROES);
        if (!heroes.empty())
            element.addArrayObject(0, heroes);
        if (Titles)
            element.addMapInt(1, FBEncode::Entries<int>(Titles->begin(), Titles->end()));
        if (Warlord)
            element.addInt(3, *Warlord);
        server.Push(Command::RoleLoad,
                    FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, std::vector<FBEncode>{element}));
    }
};

} // namespace velmor
