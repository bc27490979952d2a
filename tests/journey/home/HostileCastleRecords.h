#pragma once

#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/TestSandbox.h"

#include <map>
#include <optional>
#include <vector>

namespace velmor {

/// The keys of a record, as a server that ignores its own tables could sync them: only the keys given change,
/// unless the record is new.
struct HostileKeys {
    std::map<int, int> Ints;
    std::map<int, int64_t> Longs;
    std::map<int, std::vector<int>> Arrays;
    std::map<int, std::vector<int64_t>> LongArrays;
    std::map<int, std::map<int, int>> Maps;

    void AddTo(FBEncode& fields) const
    {
        for (const auto& [key, value] : Ints)
            fields.addInt(key, value);
        for (const auto& [key, value] : Longs)
            fields.addLong(key, value);
        for (const auto& [key, values] : Arrays)
            fields.addArrayInt(key, values);
        for (const auto& [key, values] : LongArrays)
            fields.addArrayLong(key, values);
        for (const auto& [key, entries] : Maps)
            fields.addMapInt(key, FBEncode::Entries<int>(entries.begin(), entries.end()));
    }
};

struct HostileBuilding {
    int Type = 0;
    bool New = false;
    HostileKeys Keys;
};

struct HostileCastle {
    int Id = 0;
    bool New = false;
    HostileKeys Keys;
    std::vector<HostileBuilding> Buildings;
    bool Removed = false;
};

/// Castles, their buildings, and the player's army and research as the sandbox's sync encodes them, without the
/// table checks that would keep it from writing these.
struct HostileCastleRecords {
    std::vector<HostileCastle> Castles;
    /// Campaign wins by castle id.
    std::optional<std::map<int, int>> Campaigns;
    /// Keys of the player's own values: morale, soldiers, recruiting, research.
    HostileKeys Game;

    void PushTo(TestSandbox& server) const
    {
        std::vector<FBEncode> elements;
        if (!Castles.empty() || Campaigns) {
            std::vector<FBEncode> castles;
            for (const HostileCastle& castle : Castles) {
                if (castle.Removed) {
                    castles.push_back(MapElement(castle.Id, SyncMapHeader::REMOVE));
                    continue;
                }
                FBEncode fields = MapElement(castle.Id, castle.New ? SyncMapHeader::ADD : SyncMapHeader::MODIFY);
                fields.addInt(1, castle.Id);
                std::vector<FBEncode> buildings;
                for (const HostileBuilding& building : castle.Buildings) {
                    FBEncode keys =
                        MapElement(building.Type, building.New ? SyncMapHeader::ADD : SyncMapHeader::MODIFY);
                    keys.addInt(1, building.Type);
                    building.Keys.AddTo(keys);
                    buildings.push_back(std::move(keys));
                }
                if (!buildings.empty())
                    fields.addArrayObject(2, buildings);
                castle.Keys.AddTo(fields);
                castles.push_back(std::move(fields));
            }
            FBEncode element = SyncElement(ClientModel::PROP_CASTLES);
            if (!castles.empty())
                element.addArrayObject(0, castles);
            if (Campaigns)
                element.addMapInt(3, FBEncode::Entries<int>(Campaigns->begin(), Campaigns->end()));
            elements.push_back(std::move(element));
        }
        FBEncode game = SyncElement(ClientModel::PROP_GAME);
        Game.AddTo(game);
        elements.push_back(std::move(game));
        server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, elements));
    }
};

} // namespace velmor
