#pragma once

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "features/social/chat/ChatUI.h"
#include "framework/net/NetUDPClient.h"
#include "framework/net/codec/FBEncode.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Connection.h"
#include "state/requests/chat/ChatService.h"
#include "support/ui/Journey.h"

namespace velmor {

/// The chat window reached from the home's chat line, with lines from other players pushed by the chat server as
/// their clients' messages reach it.
class ChatJourney : public Journey {
protected:
    /// Markup that must show as typed wherever another player's words appear.
    static constexpr const char* Markup = "<color=red><link=\"9|x\"><sprite=3><b>";

    ChatService& Chat() { return PlayerSession::Current().Chat(); }
    std::string MyId() { return Client().IndexModel().UserId(); }

    void EnterChat()
    {
        EnterHome();
        // A chat push has no reply, and is read on a thread of its own that a busy machine may hold back for many
        // frames.
        ui.HoldClocksWhile([this] {
            const NetUDPClient& link = PlayerSession::Current().Network().NetChatClient();
            return IsMessageOnItsWay() ||
                   (link.Connected() && server.Chat().DatagramsSentTo(MyId()) > link.DatagramsRead());
        });
        ui.WaitUntil([this] { return IsChatConnected() && !Chat().WorldChatHistory().empty(); }, "the chat login");
        TapToOpen("HomeChatPreview", "ChatUI");
    }

    ChatUI& Window() { return ui.Find("ChatUI").Get<ChatUI>(); }

    static FBEncode Record(int64_t at, const std::string& userId, const std::string& name, const std::string& text,
                           int vipLevel = 0)
    {
        return FBEncode().addLong(0, at).addString(1, userId).addString(2, name).addInt(3, vipLevel).addString(4, text);
    }

    /// Another player's line, as the chat server passes it on.
    void Hear(ChatCommand channel, const std::string& userId, const std::string& name, const std::string& text,
              int64_t at = 0)
    {
        const int before = Chat().ChatRevision();
        const FBEncode record = Record(at ? at : Client().ServerNow(), userId, name, text);
        server.Chat().Push(channel, channel == ChatCommand::Guild ? FBEncode().addObject(0, record)
                                                                  : FBEncode().addLong(0, 0).addObject(1, record));
        ui.WaitUntil([&] { return Chat().ChatRevision() != before; }, Format("the line {0}", text));
        ui.Step(2);
    }

    void Send(const std::string& text)
    {
        ui.Type("ChatUI/inputChat", text);
        ui.Tap("ChatUI/buttonSend");
        ui.Wait(0.3);
    }

    /// The text of each line shown in a tab, top to bottom.
    std::vector<std::string> Lines(std::string_view tab)
    {
        std::vector<std::string> lines;
        for (const Node& line : ui.FindAll(Format("ChatUI/{0}/ChatLine/message", tab)))
            lines.push_back(Label(line).GetText());
        return lines;
    }

    /// Taps the sender's name at the start of the line that says `text`.
    void TapSender(std::string_view tab, std::string_view text)
    {
        for (const Node& line : ui.FindAll(Format("ChatUI/{0}/ChatLine/message", tab))) {
            const Label label(line);
            if (label.GetText().find(text) == std::string::npos)
                continue;
            const Rect rect = label.ScreenRect();
            for (float x = rect.origin.x + 4; x < rect.origin.x + rect.size.x; x += 6) {
                const Vector2 point{x, rect.origin.y + rect.size.y - 12};
                if (!label.LinkAt(point).empty())
                    return ui.TapAt(point), ui.Wait(0.3);
            }
        }
        ADD_FAILURE() << "no sender link on a line with " << text;
    }
};

} // namespace velmor
