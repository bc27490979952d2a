#pragma once

#include <private/qquicktext_p.h>

namespace velmor {

/// A line of text that shrinks when it is too wide. Shrinking lays the text out many times over, and a screen being
/// filled passes its labels through many passing widths, so the choice waits until the layouts have settled.
/// Its switches are properties here rather than bindings of the layout: every text of every screen is one of these,
/// and a binding costs more to make than the property it sets.
class LabelItem : public QQuickText {
    Q_OBJECT
    /// False for text that wraps or is cut off at its own size.
    Q_PROPERTY(bool shrinks MEMBER shrinks NOTIFY shrinksChanged)
    /// Says that being cut off is fine here, as for a chat preview. Such a text is cut at its own size: shrinking lays
    /// a line out once for every size it tries.
    Q_PROPERTY(bool mayElide READ mayElide WRITE setMayElide NOTIFY shrinksChanged)
    /// For text that stands on a picture.
    Q_PROPERTY(bool outlined READ outlined WRITE setOutlined NOTIFY outlinedChanged)
    /// For a typeface that sits high in its line: pads its top by a seventh of its size.
    Q_PROPERTY(bool sitsHigh READ sitsHigh WRITE setSitsHigh NOTIFY sitsHighChanged)

public:
    LabelItem();

    [[nodiscard]] bool mayElide() const { return elides; }
    void setMayElide(bool value);
    [[nodiscard]] bool outlined() const { return outline; }
    void setOutlined(bool value);
    [[nodiscard]] bool sitsHigh() const { return high; }
    void setSitsHigh(bool value);

Q_SIGNALS:
    void shrinksChanged();
    void outlinedChanged();
    void sitsHighChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    FontSizeMode Wanted() const;
    void Check();
    void PadTop();

    bool shrinks = true;
    bool elides = false;
    bool outline = false;
    bool high = false;
};

} // namespace velmor
