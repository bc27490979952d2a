/*
 * Puts the game's rich text and colours onto Qt's text items. For a `Label`, the text, the
 * gradient and the links go through a `LabelState` kept with the node, while the other settings
 * are written directly as properties. A `GradientLabel` has no such state and takes its text with
 * the tags already removed.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/qt/GradientLabelItem.h"
#include "engine/widgets/qt/LabelState.h"

namespace velmor {

bool Label::Matches(const Node& node)
{
    // Asked by name, because the class behind QML's `Text` is not part of Qt's public API.
    return ItemOf(node).inherits("QQuickText");
}

void Label::SetText(std::string_view richText) const
{
    State().Extension<LabelState>().SetText(richText);
}

std::string Label::GetText() const
{
    return State().Extension<LabelState>().Text();
}

void Label::SetColor(Color color) const
{
    // A gradient stands in for all colours, so it has to end for this one to show.
    State().Extension<LabelState>().EndGradient();
    // Dark colours are lightened here, so `GetColor` can return a lighter one than was set.
    SetProperty("color", RichText::Legible(color));
}

void Label::SetGradient(Color top, Color bottom) const
{
    State().Extension<LabelState>().SetGradient(ToQColor(top), ToQColor(bottom));
}

Color Label::GetColor() const
{
    return Property<Color>("color");
}

void Label::SetAlignment(TextAlignment alignment) const
{
    const int flag = alignment == TextAlignment::Left    ? Qt::AlignLeft
                     : alignment == TextAlignment::Right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    State().Write("horizontalAlignment", flag);
}

void Label::SetFontSize(int pixels) const
{
    State().Write("font.pixelSize", pixels);
}

Vector2 Label::PreferredSize() const
{
    QQuickItem& item = ItemOf(*this);
    // Applies pending changes first; otherwise the implicit size could still be that of the
    // previous text.
    QMetaObject::invokeMethod(&item, "forceLayout");
    return {static_cast<float>(item.implicitWidth()), static_cast<float>(item.implicitHeight())};
}

std::string Label::LinkAt(Vector2 screenPoint) const
{
    QQuickItem& item = ItemOf(*this);
    const QQuickItem& root = Stage::Current().Root();
    // Screen points have y up, Qt has y down: with a root 1080 high, y 1000 lies 80 below the top.
    const QPointF point = item.mapFromItem(&root, {screenPoint.x, root.height() - screenPoint.y});
    QString href;
    QMetaObject::invokeMethod(&item, "linkAt", Q_RETURN_ARG(QString, href), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    return State().Extension<LabelState>().LinkId(href);
}

Signal<const std::string&>& Label::OnLinkClick() const
{
    return State().Extension<LabelState>().OnLinkClick();
}

bool GradientLabel::Matches(const Node& node)
{
    return qobject_cast<GradientLabelItem*>(&ItemOf(node)) != nullptr;
}

void GradientLabel::SetText(std::string_view richText) const
{
    SetProperty("text", RichText::PlainText(richText));
}

void GradientLabel::SetGradient(Color top, Color bottom) const
{
    SetProperty("topColor", top);
    SetProperty("bottomColor", bottom);
}

} // namespace velmor
