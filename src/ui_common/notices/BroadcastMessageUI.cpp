/*
 * Each frame moves the current notice to the left until its progress reaches 1, then drops it and
 * asks the session's chat for the next. The bar fades only when it changes between having a notice
 * and having none. A new notice sets the text, the length of its run and the distance travelled
 * together, because progress is worked out from all of them.
 */
#include "ui_common/notices/BroadcastMessageUI.h"

#include "engine/core/Time.h"
#include "state/PlayerSession.h"
#include "state/requests/chat/ChatService.h"
#include "ui_common/widgets/FadeOpacity.h"

#include <algorithm>
#include <cctype>

namespace velmor {
namespace {

constexpr float UnitsPerSecond = 120;
constexpr float TextMargin = 5;
constexpr float FadeSeconds = 0.5f;

// `name` must be in lower case, since only the characters of `text` are lowered. The cast is
// needed because `tolower` is undefined for negative values, which bytes of multi-byte letters can
// be.
bool StartsWithTag(std::string_view text, std::string_view name)
{
    return text.size() > name.size() && std::ranges::equal(text.substr(0, name.size()), name, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The notice's own sizes, for a text that would not fit its bar with them.
std::string WithoutSizes(std::string_view text)
{
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const size_t close = rest.find('>');
        if (close != rest.npos && (StartsWithTag(rest, "<size=") || StartsWithTag(rest, "</size>"))) {
            // Skips through the bracket: with it at 8, `at` moves on by 9.
            at += close + 1;
        } else {
            kept += rest.front();
            ++at;
        }
    }
    return kept;
}

} // namespace

VELMOR_CONTROLLER(BroadcastMessageUI);

void BroadcastMessageUI::OnUpdate()
{
    if (curNotification && curNotification->Progress < 1) {
        Scroll();
        return;
    }
    curNotification = nullptr;
    // A notice is not taken while `playingActive` is set, so a second fade does not start over a
    // running one.
    if (!playingActive && PlayerSession::HasCurrent())
        TakeNext();
}

void BroadcastMessageUI::Scroll()
{
    travelled += UnitsPerSecond * Time::Delta();
    messageRunner.SetOffset({-travelled, 0});
    curNotification->Progress = travelled / runningLen;
}

void BroadcastMessageUI::TakeNext()
{
    curNotification = PlayerSession::Current().Chat().TopBar().PopTopBarNotification();
    if (curNotification) {
        messageRunner.SetText(curNotification->Message);
        // The height can be measured only once the text is set. The run's length below is measured
        // after this, so it fits the text that is really shown.
        if (messageRunner.PreferredSize().y > rectBackground.Size().y)
            messageRunner.SetText(WithoutSizes(curNotification->Message));
        messageRunner.SetOffset({});
        // The run ends when text and margin have crossed the whole bar: a text of 400 on a bar of
        // 600 gives 1005, about 8.4 seconds.
        runningLen = messageRunner.PreferredSize().x + TextMargin + rectBackground.Size().x;
        travelled = 0;
        curNotification->Progress = 0;
    }
    const bool wanted = curNotification != nullptr;
    // `exchange` stores the new state and returns the old one, so a notice that directly follows
    // another starts no fade.
    if (std::exchange(isBarShown, wanted) != wanted)
        StartRoutine(PlayActive(wanted));
}

Routine BroadcastMessageUI::PlayActive(bool active)
{
    return FadeOpacity(groupBroadcast, active ? 0 : 1, active ? 1 : 0, FadeSeconds, playingActive);
}

} // namespace velmor
