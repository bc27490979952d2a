#pragma once

#include <private/qquicktext_p.h>

namespace velmor {

/// A line of text that shrinks when it is too wide. Shrinking lays the text out many times over, and a screen being
/// filled passes its labels through many passing widths, so the choice waits until the layouts have settled.
class LabelItem : public QQuickText {
    Q_OBJECT
    /// False for text that wraps or is cut off at its own size.
    Q_PROPERTY(bool shrinks MEMBER shrinks NOTIFY shrinksChanged)

public:
    LabelItem();

Q_SIGNALS:
    void shrinksChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    FontSizeMode Wanted() const;
    void Check();

    bool shrinks = true;
};

} // namespace velmor
