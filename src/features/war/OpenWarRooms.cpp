/*
 * Fetches the rooms of a war and opens the matching screen from the answer, provided that it
 * reports success.
 */
#include "features/war/OpenWarRooms.h"

#include "app/GameFlow.h"
#include "features/war/lobby/DovavOzuWarUI.h"
#include "features/war/rooms/GuildWarRoomUI.h"
#include "state/requests/war/WarResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenGuildWarRooms()
{
    // Starts at 0 and asks for the page size that the screen itself defines, so the first page
    // fits it.
    GameFlow::Instance().NET_FetchGuildWarRooms(
        0, GuildWarRoomUI::NUM_ROOMS_PER_PAGE, GameUI::Instance().Owned([](const FetchListRoomResponse& reply) {
            if (!reply.Success())
                return;
            // The list and the count are copied out of the reply, which is only a reference and
            // may be gone when the screen opens.
            OpenDialog<GuildWarRoomUI>(
                "UI/GuildWarRoomUI",
                GameUI::Instance().Owned([rooms = reply.ListRoom, count = reply.BoardSize](GuildWarRoomUI& screen) {
                    screen.Show(rooms, count);
                }));
        }));
}

void OpenDovavOzuLobby()
{
    GameFlow::Instance().NET_TDCFetchRooms(GameUI::Instance().Owned([](const TDCFetchResponse& reply) {
        if (!reply.Success())
            return;
        // Nothing from the reply is passed on; here it only decides whether the lobby opens.
        OpenDialog<DovavOzuWarUI>("UI/DovavOzuWarUI",
                                  GameUI::Instance().Owned([](DovavOzuWarUI& lobby) { lobby.Show(); }));
    }));
}

} // namespace velmor
