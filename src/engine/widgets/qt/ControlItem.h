/*
 * Declares the items that hold the controls' state and turn mouse and keyboard input into signals.
 * Input handlers run listeners through HandleInput, while the Set methods can also be called
 * directly by code, with a flag that decides whether onChanged is raised. Each Set stores the new
 * state before it notifies, so listeners read the current value.
 */
#pragma once

#include "base/Signal.h"

#include <QQuickItem>

#include <functional>

namespace velmor {

/// The behaviour of the controls lives in these items; the kit gives them their looks.
class ControlItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)

public:
    // Checked where mouse input arrives; the Set methods ignore it, so code can still change a
    // disabled control.
    bool interactable = true;

Q_SIGNALS:
    void interactableChanged();

protected:
    /// Runs what the player's input sets off; an exception ends that alone.
    void HandleInput(const std::function<void()>& work);
};

class ButtonItem : public ControlItem, public Owner {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY greyChanged)

public:
    ButtonItem();

    QString text;
    bool pressed = false;
    bool grey = false;
    /// Where the last click was let go, in the item's own coordinates.
    QPointF clickPosition;
    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;
    Signal<> onHold;

Q_SIGNALS:
    void textChanged();
    void pressedChanged();
    void greyChanged();
    void clicked();

protected:
    // Runs after onRelease, and only if the button was let go inside the item while interactable
    // and still visible. A hold does not cancel it.
    virtual void Click();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    // Does nothing unless pressed, so a release followed by a lost grab raises onRelease once.
    void EndPress();
    void CheckHold();

    // Set to -1 once onHold has been raised, which keeps it to one per press.
    double pressedAt = 0;
};

class ToggleItem : public ButtonItem {
    Q_OBJECT
    Q_PROPERTY(bool checked MEMBER checked NOTIFY checkedChanged)

public:
    void Set(bool on, bool notify);

    bool checked = false;
    Signal<bool> onChanged;

Q_SIGNALS:
    void checkedChanged();

private:
    // Changes the state before the base Click, so onClick listeners see the new one. In a group, a
    // checked toggle stays on unless the group allows switching off.
    void Click() override;
    // The nearest ancestor marked as a group, or null. Toggles in a nested group belong to the
    // inner one and are left alone by the outer.
    QQuickItem* Group() const;
};

class DropdownItem : public ButtonItem {
    Q_OBJECT
    Q_PROPERTY(QStringList options MEMBER options NOTIFY optionsChanged)
    Q_PROPERTY(int index MEMBER index NOTIFY indexChanged)

public:
    void Set(int value, bool notify);
    Q_INVOKABLE void choose(int value);

    QStringList options;
    int index = 0;
    Signal<int> onChanged;

Q_SIGNALS:
    void optionsChanged();
    void indexChanged();
};

class SliderItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(double from MEMBER from NOTIFY changed)
    Q_PROPERTY(double to MEMBER to NOTIFY changed)
    Q_PROPERTY(double value MEMBER value NOTIFY changed)
    Q_PROPERTY(bool whole MEMBER whole NOTIFY changed)
    /// The value's place in the range, from 0 to 1.
    Q_PROPERTY(double position READ Position NOTIFY changed)
    /// The room at each end that the handle's centre does not reach.
    Q_PROPERTY(double inset MEMBER inset NOTIFY changed)

public:
    SliderItem();

    // NaN becomes `from`. Rounding for `whole` comes before clamping.
    void Set(double wanted, bool notify);
    double Position() const;

    double from = 0;
    double to = 1;
    double value = 0;
    double inset = 0;
    bool whole = false;
    Signal<double> onChanged;

Q_SIGNALS:
    void changed();

private:
    void mousePressEvent(QMouseEvent* event) override;
    // With a range of 0 to 10, a width of 220 and an inset of 10, x = 70 gives 10 * 60 / 200 = 3.
    void mouseMoveEvent(QMouseEvent* event) override;
};

class InputItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(int limit MEMBER limit NOTIFY settingsChanged)
    Q_PROPERTY(bool password MEMBER password NOTIFY settingsChanged)
    Q_PROPERTY(bool digits MEMBER digits NOTIFY settingsChanged)
    Q_PROPERTY(bool allowNegative MEMBER allowNegative NOTIFY settingsChanged)

public:
    void Set(const QString& wanted, bool notify);
    Q_INVOKABLE void edit(const QString& typed);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void endEdit();

    QString text;
    // In UTF-16 units; 0 means no limit.
    int limit = 0;
    bool password = false;
    bool digits = false;
    bool allowNegative = false;
    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

Q_SIGNALS:
    void textChanged();
    void settingsChanged();
    void focusRequested();

private:
    // In digits mode with negatives allowed, "-12a3" becomes "-123"; a limit of 3 then leaves
    // "-12", as the sign counts.
    QString Filter(const QString& wanted) const;
};

} // namespace velmor
