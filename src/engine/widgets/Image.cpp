#include "engine/widgets/Image.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/PictureItem.h"

namespace velmor {

bool Image::Matches(const Node& node)
{
    return qobject_cast<PictureItem*>(&ItemOf(node)) != nullptr;
}

void Image::SetSprite(const Sprite& sprite) const
{
    ItemOf<PictureItem>(*this).SetSprite(sprite);
}

Sprite Image::GetSprite() const
{
    return ItemOf<PictureItem>(*this).GetSprite();
}

void Image::SetColor(Color tint) const
{
    SetProperty("tint", tint.WithAlpha(1));
    SetOpacity(tint.a);
}

Color Image::GetColor() const
{
    return Property<Color>("tint").WithAlpha(Opacity());
}

void Image::SetGrey(bool grey) const
{
    SetProperty("grey", grey);
}

void Image::SetFillAmount(float amount) const
{
    SetProperty("fillAmount", amount > 0 ? std::min(amount, 1.f) : 0.f);
}

float Image::FillAmount() const
{
    return Property<float>("fillAmount");
}

void Image::SetNativeSize() const
{
    if (const QSizeF size = ItemOf<PictureItem>(*this).NativeSize(); !size.isEmpty())
        SetSize({static_cast<float>(size.width()), static_cast<float>(size.height())});
}

void Image::Capture(const Node& subject) const
{
    QQuickItem& item = ItemOf(subject);
    std::vector<std::pair<QQuickItem*, qreal>> others;
    for (const QQuickItem* kept = &item; kept->parentItem(); kept = kept->parentItem())
        for (QQuickItem* sibling : kept->parentItem()->childItems())
            if (sibling != kept) {
                others.emplace_back(sibling, sibling->opacity());
                sibling->setOpacity(0);
            }
    QQuickWindow& window = Stage::Current().window;
    QImage picture = window.grabWindow();
    for (const auto& [other, opacity] : others)
        other->setOpacity(opacity);

    const QTransform toPixels = QTransform::fromScale(window.devicePixelRatio(), window.devicePixelRatio());
    if (const QRect area = toPixels.mapRect(item.mapRectToScene(item.boundingRect())).toRect(); area != picture.rect())
        picture = picture.copy(area);
    picture.convertTo(QImage::Format_RGB32);
    ItemOf<PictureItem>(*this).ShowCapture(std::move(picture));
}

} // namespace velmor
