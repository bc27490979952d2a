#pragma once

#include "base/Format.h"
#include "journey/battle/PickFreeHero.h"
#include "state/models/guild/GuildModel.h"
#include "support/ui/Journey.h"

namespace velmor {

/// The rooms of the guild war and the DovavOzu lobby, reached from the hub.
class WarRoomsJourney : public Journey {
protected:
    static constexpr int FoundedGuildId = 50;
    /// The members beside the player in the founded guild: 60,000 power in all.
    static constexpr int FoundedGuildPower = 60'000;

    /// The president of a guild just founded, at war with nobody, with three members beside him.
    void EnterHomeAsFounder()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            const int64_t now = role.SettledAt;
            role.GuildId = FoundedGuildId;
            role.Guild = {};
            role.Guild.Own = {FoundedGuildId, "Night <b>Owls</b>", 3, 0, 0, 4, 20, 0, 1};
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others = {{"930", "Ash", 5, 1'000, 0, 30'000, 1},
                                 {"931", "Bryn", 8, 500, now - 3600, 20'000, 1},
                                 {"932", "Cato", 11, 2'000, 0, 10'000, GuildModel::FuncVicePresident}};
        });
        EnterHome();
    }

    void EnterHomeAsPresident()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
        });
        EnterHome();
    }

    void OpenHub()
    {
        ui.Tap("HomeMenu/buttonActivity");
        WaitForState(GameState::Activity);
        ui.WaitFor("ActivityUI");
    }

    void OpenRooms()
    {
        OpenHub();
        // The guild war's card is the last; the hub opens on the DovavOzu war's.
        for (int card = 0; card < 2; ++card) {
            ui.Tap("ActivityUI/buttonNext");
            ui.Wait(1.6);
        }
        TapToOpen("ActivityUI/buttonGuildWar", "GuildWarRoomUI");
    }

    void OpenLobby()
    {
        OpenHub();
        TapToOpen("ActivityUI/buttonDovavOzuWar", "DovavOzuWarUI");
    }

    std::vector<std::string> ReadRows(const std::string& row, const std::string& field)
    {
        std::vector<std::string> read;
        for (size_t index = 0; index < ui.FindAll(row).size(); ++index)
            read.push_back(ui.Read(Format("{0}[{1}]/{2}", row, index, field)));
        return read;
    }

    /// The row of a table whose field reads so.
    std::string RowWhere(const std::string& row, const std::string& field, const std::string& text)
    {
        const std::vector<std::string> read = ReadRows(row, field);
        for (size_t index = 0; index < read.size(); ++index)
            if (read[index] == text)
                return Format("{0}[{1}]", row, index);
        throw std::logic_error(Format("no {0} reads {1}", row, text));
    }

    bool HasRow(const std::string& row, const std::string& field, const std::string& text)
    {
        const std::vector<std::string> read = ReadRows(row, field);
        return std::ranges::find(read, text) != read.end();
    }

    void PickFreeHero(int standing = 0) { velmor::PickFreeHero(ui, standing); }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("war/{0}", name)); }
};

} // namespace velmor
