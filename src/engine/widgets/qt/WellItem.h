#pragma once

#include <private/qquickrectangle_p.h>

namespace velmor {

/// A sunken area of a panel, lit when `selected`. Its colours are set here when it is made and when `selected`
/// changes, rather than bound in the layout: wells line most rows of most screens. A well given colours of its own
/// keeps them until `selected` changes.
class WellItem : public QQuickRectangle {
    Q_OBJECT
    /// Tells the test driver that labels must stay inside.
    Q_PROPERTY(bool framed READ framed CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit WellItem(QQuickItem* parent = nullptr);

    [[nodiscard]] static bool framed() { return true; }
    [[nodiscard]] bool selected() const { return lit; }
    void setSelected(bool value);

Q_SIGNALS:
    void selectedChanged();

private:
    void Light();

    bool lit = false;
};

} // namespace velmor
