#pragma once

#include "base/Signal.h"
#include "engine/scene/qt/NodeState.h"

namespace velmor {

/// Turns the game's rich text into markup for a Qt `Text`. Qt never sees markup that was not written here.
class LabelState final : public QObject {
    Q_OBJECT

public:
    explicit LabelState(NodeState& node) : node(node) {}

    void SetText(std::string_view richText);
    std::string Text() const;
    std::string LinkId(const QString& href) const;
    Signal<const std::string&>& OnLinkClick();

private Q_SLOTS:
    void linkActivated(const QString& href);

private:
    NodeState& node;
    std::optional<std::string> text;
    std::vector<std::string> links;
    Signal<const std::string&> onLinkClick;
};

} // namespace velmor
