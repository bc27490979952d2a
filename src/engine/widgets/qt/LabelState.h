#pragma once

#include "base/Signal.h"
#include "engine/scene/qt/NodeState.h"

namespace velmor {

class GradientLabelItem;

/// Turns the game's rich text into markup for a Qt `Text`. Qt never sees markup that was not written here.
class LabelState final : public QObject {
    Q_OBJECT

public:
    explicit LabelState(NodeState& node) : node(node) {}

    void SetText(std::string_view richText);
    std::string Text() const;
    void SetGradient(const QColor& top, const QColor& bottom);
    void EndGradient();
    std::string LinkId(const QString& href) const;
    Signal<const std::string&>& OnLinkClick();

private Q_SLOTS:
    void linkActivated(const QString& href);

private:
    void Redraw();

    NodeState& node;
    /// Drawn over the label's own letters, which are then transparent but still give it its size.
    GradientLabelItem* gradient = nullptr;
    bool hasGradient = false;
    std::optional<std::string> text;
    std::vector<std::string> links;
    Signal<const std::string&> onLinkClick;
};

} // namespace velmor
