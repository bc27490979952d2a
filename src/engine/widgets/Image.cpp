#include "engine/widgets/Image.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/PictureItem.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgrenderloop_p.h>
#include <private/qsgsoftwarerenderloop_p.h>
#include <qpa/qplatformbackingstore.h>

#include <QBackingStore>
#include <QPointer>

#include <algorithm>

namespace velmor {
namespace {

/// Whether any of it would show in a frame.
bool Draws(const QQuickItem& item)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return false;
    return (item.flags() & QQuickItem::ItemHasContents) ||
           std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return Draws(*child); });
}

/// Qt does not export the render loop's type information, which the sanitizers' check of this downcast would read;
/// the caller has checked the loop's class by name.
[[gnu::no_sanitize("vptr")]] const QBackingStore* BackingStoreOf(QSGRenderLoop& loop, QQuickWindow& window)
{
    return static_cast<QSGSoftwareRenderLoop&>(loop).m_backingStores.value(&window);
}

/// The software renderer repaints only what changed since the frame that it keeps in the window's backing store, so
/// after an ordinary frame the backing store holds what drawing the whole window again would, at the cost of the few
/// pixels changed. Null where that does not hold: another renderer, or a window that cannot draw now.
QImage DrawnNow(QQuickWindow& window)
{
    QQuickWindowPrivate& quick = *QQuickWindowPrivate::get(&window);
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software || !quick.isRenderable() ||
        !quick.windowManager || !quick.windowManager->inherits("QSGSoftwareRenderLoop"))
        return {};
    const QBackingStore* store = BackingStoreOf(*quick.windowManager, window);
    if (!store || !store->handle())
        return {};
    Stage::Current().Render();
    return store->handle()->toImage();
}

/// A screen made but not yet shown would be synchronised for nothing in a frame drawn now: Qt leaves a hidden item out
/// of the picture but still prepares it, and the screen is filled before its first frame anyway. Its items wait for the
/// frame after instead.
class NotShownYet {
public:
    explicit NotShownYet(const QQuickItem& subject)
    {
        for (QQuickItem* child : subject.childItems())
            if (const QQuickItemPrivate* made = QQuickItemPrivate::get(child);
                !made->explicitVisible && !made->itemNodeInstance)
                Leave(*child);
    }
    ~NotShownYet()
    {
        for (const QPointer<QQuickItem>& item : left)
            if (item)
                QQuickItemPrivate::get(item)->addToDirtyList();
    }
    NotShownYet(const NotShownYet&) = delete;
    NotShownYet& operator=(const NotShownYet&) = delete;

private:
    void Leave(QQuickItem& item)
    {
        if (QQuickItemPrivate* changed = QQuickItemPrivate::get(&item); changed->prevDirtyItem) {
            changed->removeFromDirtyList();
            left.emplace_back(&item);
        }
        for (QQuickItem* child : item.childItems())
            Leave(*child);
    }

    std::vector<QPointer<QQuickItem>> left;
};

/// Hides what lies over the item, and what beside it, while the window is drawn again.
QImage GrabAlone(QQuickWindow& window, const std::vector<QQuickItem*>& others)
{
    std::vector<qreal> opacities;
    for (QQuickItem* other : others) {
        opacities.push_back(other->opacity());
        other->setOpacity(0);
    }
    QImage picture = window.grabWindow();
    for (std::size_t i = 0; i < others.size(); ++i)
        others[i]->setOpacity(opacities[i]);
    return picture;
}

} // namespace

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
    const bool wasActive = subject.IsActive();
    subject.SetActive(true);
    QQuickItem& item = ItemOf(subject);
    std::vector<QQuickItem*> others;
    for (const QQuickItem* kept = &item; kept->parentItem(); kept = kept->parentItem())
        for (QQuickItem* sibling : kept->parentItem()->childItems())
            if (sibling != kept)
                others.push_back(sibling);
    QQuickWindow& window = Stage::Current().window;
    QImage drawn;
    QImage picture;
    {
        const NotShownYet notShown(item);
        // A frame drawn now would show the subject where the last one did not, or what lies beside it.
        if (wasActive && std::ranges::none_of(others, [](const QQuickItem* other) { return Draws(*other); }))
            drawn = DrawnNow(window);
        picture = drawn.isNull() ? GrabAlone(window, others) : drawn;
    }
    subject.SetActive(wasActive);

    const QTransform toPixels = QTransform::fromScale(window.devicePixelRatio(), window.devicePixelRatio());
    // The backing store's pixels are drawn over at the next frame, so those need a copy of their own.
    if (const QRect area = toPixels.mapRect(item.mapRectToScene(item.boundingRect())).toRect();
        area != picture.rect() || !drawn.isNull())
        picture = picture.copy(area);
    picture.convertTo(QImage::Format_RGB32);
    ItemOf<PictureItem>(*this).ShowCapture(std::move(picture));
}

} // namespace velmor
