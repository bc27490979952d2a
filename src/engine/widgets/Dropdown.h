#pragma once

#include "base/Color.h"
#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

class Dropdown : public Widget<Dropdown> {
public:
    using Widget::Widget;

    /// Plain texts. The choice is kept where it still exists.
    void SetOptions(const std::vector<std::string>& options) const;
    /// Plain texts, each in the colour of the same place; fewer colours leave the rest in the theme's.
    void SetOptions(const std::vector<std::string>& options, const std::vector<Color>& colors) const;
    int Index() const;
    void SetIndex(int index) const;
    void SetIndexSilently(int index) const;
    void SetInteractable(bool interactable) const;

    Signal<int>& OnChanged() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Dropdown(node).OnChanged(); }
};

} // namespace velmor
