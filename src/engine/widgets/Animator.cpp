/*
 * Plays the clips among a node's children by moving their `time` on each animation frame. A
 * `Playback`, kept as an extension of the node's state, holds the current clip, the events still
 * due in this pass and the listeners. `Play` subscribes `Advance` to the stage's `onAnimate`;
 * `Advance` moves the time and fires the events it has passed, and `ReachEnd` then starts the loop
 * again or stops and reports the end.
 */
#include "engine/widgets/Animator.h"

#include "base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/ClipItem.h"

#include <map>

namespace velmor {
namespace {

std::vector<ClipItem*> ClipsOf(const QQuickItem& item)
{
    std::vector<ClipItem*> clips;
    for (QQuickItem* child : item.childItems())
        if (auto* clip = qobject_cast<ClipItem*>(child))
            clips.push_back(clip);
    return clips;
}

class Playback final : public QObject, public Owner {
public:
    explicit Playback(NodeState& node) : item(node.item) {}

    void Play(ClipItem& next)
    {
        Stop();
        // Includes `next`, which therefore starts from 0 as well.
        for (ClipItem* other : ClipsOf(item))
            other->setProperty("time", 0);
        clip = &next;
        clip->setProperty("playing", true);
        QueueEvents();
        Stage::Current().onAnimate.Add(Owned(&Playback::Advance));
    }

    void Stop()
    {
        if (clip)
            std::exchange(clip, nullptr)->setProperty("playing", false);
        // Tells an `Advance` that is still running further up the stack that its clip was stopped
        // or replaced.
        ++plays;
        Stage::Current().onAnimate.Remove(*this);
    }

    ClipItem* clip = nullptr;
    std::map<std::string, Signal<>, std::less<>> onEvent;
    Signal<const std::string&> onFinished;

private:
    // An event set beyond the end is moved to it: at 2.5 in a clip of 2 it fires at 2, since
    // `time` never gets further.
    void QueueEvents()
    {
        pending.clear();
        for (auto event = clip->events.cbegin(); event != clip->events.cend(); ++event)
            pending.emplace(std::min(event.value().toDouble(), clip->duration), event.key().toStdString());
    }

    void Advance()
    {
        // Hiding the item ends the playback rather than pausing it, and `onFinished` is not
        // raised.
        if (!item.isVisible())
            return Stop();
        clip->setProperty("time", std::min(clip->time + Time::Delta(), clip->duration));
        // A listener may stop this clip or start another.
        const int play = plays;
        while (play == plays && !pending.empty() && pending.begin()->first <= clip->time) {
            // Taken out before its listeners run, because a `Play` among them refills `pending`.
            const std::string event = pending.extract(pending.begin()).mapped();
            Guarded("Animation event " + event, [&] { onEvent[event](); });
        }
        // The count is compared first, as `clip` is null after a `Stop`.
        if (play == plays && clip->time >= clip->duration)
            ReachEnd();
    }

    void ReachEnd()
    {
        if (clip->loops) {
            clip->setProperty("time", 0);
            return QueueEvents();
        }
        // Copied while `clip` is still set. Stopping before the signal lets a listener start the
        // next clip.
        const std::string name = clip->name.toStdString();
        Stop();
        Guarded("End of animation " + name, [&] { onFinished(name); });
    }

    QQuickItem& item;
    std::multimap<double, std::string> pending;
    int plays = 0;
};

Playback& PlaybackOf(const Node& node)
{
    return node.State().Extension<Playback>();
}

} // namespace

bool Animator::Matches(const Node& node)
{
    return !ClipsOf(ItemOf(node)).empty();
}

void Animator::Play(std::string_view name) const
{
    for (ClipItem* clip : ClipsOf(ItemOf(*this)))
        if (clip->name == ToQString(name))
            return PlaybackOf(*this).Play(*clip);
    throw LayoutError(Format("{0} has no clip named '{1}'", Describe(), name));
}

void Animator::Stop() const
{
    PlaybackOf(*this).Stop();
}

bool Animator::IsPlaying() const
{
    return PlaybackOf(*this).clip != nullptr;
}

Signal<>& Animator::OnEvent(std::string_view event) const
{
    return PlaybackOf(*this).onEvent[std::string(event)];
}

Signal<const std::string&>& Animator::OnFinished() const
{
    return PlaybackOf(*this).onFinished;
}

} // namespace velmor
