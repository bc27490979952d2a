#pragma once

#include <QColor>
#include <QObject>
#include <QRgb>
#include <QString>

namespace velmor {

/// The part of the look that the engine's own items start from: every label, face and well of a screen is made with
/// these instead of binding each to the Theme, since a binding costs more to make than the property it sets. The
/// layouts' Theme takes these values from here, as `Look`.
namespace look {

constexpr QRgb Text = 0xFFF3E9D2;
constexpr QRgb Shadow = 0xC0100A08;
constexpr QRgb Bronze = 0xFF7A5530;
constexpr QRgb Gold = 0xFFE8D18E;
constexpr QRgb Well = 0xFF1B1210;
constexpr QRgb WellRim = 0xFF4A3522;
constexpr QRgb PanelLight = 0xFF38251E;
constexpr const char* TextFont = "Noto Sans";
constexpr int NormalText = 22;
constexpr int SmallestText = 16;
constexpr int Radius = 8;

} // namespace look

class LookItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor bronze READ bronze CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor well READ well CONSTANT)
    Q_PROPERTY(QColor wellRim READ wellRim CONSTANT)
    Q_PROPERTY(QColor panelLight READ panelLight CONSTANT)
    Q_PROPERTY(QString textFont READ textFont CONSTANT)
    Q_PROPERTY(int normalText READ normalText CONSTANT)
    Q_PROPERTY(int smallestText READ smallestText CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)

public:
    [[nodiscard]] static QColor text() { return QColor::fromRgba(look::Text); }
    [[nodiscard]] static QColor shadow() { return QColor::fromRgba(look::Shadow); }
    [[nodiscard]] static QColor bronze() { return QColor::fromRgba(look::Bronze); }
    [[nodiscard]] static QColor gold() { return QColor::fromRgba(look::Gold); }
    [[nodiscard]] static QColor well() { return QColor::fromRgba(look::Well); }
    [[nodiscard]] static QColor wellRim() { return QColor::fromRgba(look::WellRim); }
    [[nodiscard]] static QColor panelLight() { return QColor::fromRgba(look::PanelLight); }
    [[nodiscard]] static QString textFont() { return look::TextFont; }
    [[nodiscard]] static int normalText() { return look::NormalText; }
    [[nodiscard]] static int smallestText() { return look::SmallestText; }
    [[nodiscard]] static int radius() { return look::Radius; }
};

} // namespace velmor
