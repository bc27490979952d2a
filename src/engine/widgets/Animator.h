#pragma once

#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

/// Any node that has `Clip`s among its children. It plays one at a time, on the frame clock, while it is active.
class Animator : public Widget<Animator> {
public:
    using Widget::Widget;

    /// From the start. The other clips go back to theirs.
    void Play(std::string_view clip) const;
    void Stop() const;
    bool IsPlaying() const;

    /// The listeners of the event with that name in any clip's `events`.
    Signal<>& OnEvent(std::string_view event) const;
    /// Gets the name of the clip that ran to its end.
    Signal<const std::string&>& OnFinished() const;

    static bool Matches(const Node& node);
};

} // namespace velmor
