#include "engine/widgets/qt/ControlItem.h"

#include "base/Strings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"

namespace velmor {
namespace {

constexpr double HoldSeconds = 0.5;
/// Any number of this many digits fits 64 bits.
constexpr int MostDigits = 18;

} // namespace

void ControlItem::HandleInput(const std::function<void()>& work)
{
    if (const Node node = NodeOf(this))
        Guarded("Input on " + node.Describe(), work);
    Stage::Current().controllers.DeliverActivation();
}

ButtonItem::ButtonItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonItem::mousePressEvent(QMouseEvent*)
{
    if (!interactable || pressed)
        return;
    // Ends the editing of a text field, whose result the button's handler may need.
    if (QQuickItem* editing = window()->activeFocusItem(); editing && editing != window()->contentItem())
        editing->setFocus(false);
    setProperty("pressed", true);
    pressedAt = Time::Now();
    Stage::Current().onAnimate.Add(Owned(&ButtonItem::CheckHold));
    HandleInput([this] { onPress(); });
    // Qt gives no grab, and so no release, to a button that its own listener has hidden.
    if (!isVisible() || !isEnabled())
        mouseUngrabEvent();
}

void ButtonItem::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && interactable && contains(event->position());
    EndPress();
    if (!click || !isVisible())
        return;
    clickPosition = event->position();
    HandleInput([this] {
        Stage::Current().scene.OnAnyClick(NodeOf(this));
        Click();
    });
}

void ButtonItem::mouseUngrabEvent()
{
    // Qt takes the grab away from inside its walk over the items, so the listeners hear of it in the next frame.
    if (pressed)
        Stage::Current().onAnimate.Add(Owned(&ButtonItem::EndPress));
}

void ButtonItem::EndPress()
{
    if (!pressed)
        return;
    setProperty("pressed", false);
    Stage::Current().onAnimate.Remove(*this);
    HandleInput([this] { onRelease(); });
}

void ButtonItem::CheckHold()
{
    if (pressedAt < 0 || Time::Now() - pressedAt < HoldSeconds)
        return;
    pressedAt = -1;
    HandleInput([this] { onHold(); });
}

void ButtonItem::Click()
{
    Q_EMIT clicked();
    onClick();
}

QQuickItem* ToggleItem::Group() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (const NodeState* state = NodeState::Existing(*item); state && state->toggleGroup)
            return item;
    return nullptr;
}

void ToggleItem::Set(bool on, bool notify)
{
    if (checked == on)
        return;
    setProperty("checked", on);
    if (QQuickItem* group = on ? Group() : nullptr)
        ForEachItem(*group, [&](QQuickItem& item) {
            if (auto* other = qobject_cast<ToggleItem*>(&item); other && other != this && other->Group() == group)
                other->Set(false, notify);
        });
    if (notify)
        onChanged(on);
}

void ToggleItem::Click()
{
    QQuickItem* group = Group();
    if (!checked || !group || NodeState::Of(*group).allowSwitchOff)
        Set(!checked, true);
    ButtonItem::Click();
}

void DropdownItem::Set(int value, bool notify)
{
    value = Clamp(value, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (value == index)
        return;
    setProperty("index", value);
    if (notify)
        onChanged(value);
}

void DropdownItem::choose(int value)
{
    HandleInput([&] { Set(value, true); });
}

SliderItem::SliderItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // A drag along the slider must not scroll the list that holds it.
    setKeepMouseGrab(true);
}

void SliderItem::Set(double wanted, bool notify)
{
    wanted = Clamp(std::isnan(wanted) ? from : whole ? std::nearbyint(wanted) : wanted, from, std::max(from, to));
    if (wanted == value)
        return;
    value = wanted;
    Q_EMIT changed();
    if (notify)
        onChanged(wanted);
}

double SliderItem::Position() const
{
    return to > from ? Clamp((value - from) / (to - from), 0.0, 1.0) : 0;
}

void SliderItem::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(interactable);
    mouseMoveEvent(event);
}

void SliderItem::mouseMoveEvent(QMouseEvent* event)
{
    if (interactable)
        HandleInput([&] { Set(from + (to - from) * (event->position().x() - inset) / (width() - 2 * inset), true); });
}

QString InputItem::Filter(const QString& wanted) const
{
    QString kept = wanted;
    if (digits) {
        kept.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        kept = (allowNegative && wanted.startsWith('-') ? "-" : "") + kept.left(MostDigits);
    }
    return limit > 0 ? ToQString(Utf16Prefix(kept.toStdString(), limit)) : kept;
}

void InputItem::Set(const QString& wanted, bool notify)
{
    const QString before = std::exchange(text, Filter(wanted));
    // Also when nothing changed, so that the field takes back what was refused.
    Q_EMIT textChanged();
    if (notify && text != before)
        onChanged(text.toStdString());
}

void InputItem::edit(const QString& typed)
{
    if (typed == text)
        return;
    // A key past the limit is refused rather than made room for by cutting the end; the field takes the text back.
    if (limit > 0 && !digits && typed.size() > limit && typed.size() > text.size())
        return Q_EMIT textChanged();
    HandleInput([&] { Set(typed, true); });
}

void InputItem::submit()
{
    HandleInput([this] { onSubmit(text.toStdString()); });
}

void InputItem::endEdit()
{
    // A field also loses the focus when its screen is hidden, and then game code must not run.
    if (isVisible() && isEnabled())
        HandleInput([this] { onEndEdit(text.toStdString()); });
}

} // namespace velmor
