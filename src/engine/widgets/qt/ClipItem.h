#pragma once

#include <QQuickItem>

namespace velmor {

/// A named animation. The engine moves `time`; the layout's bindings make something of it.
class ClipItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    /// Seconds.
    Q_PROPERTY(double duration MEMBER duration NOTIFY durationChanged)
    Q_PROPERTY(bool loops MEMBER loops)
    /// Event name to seconds from the start.
    Q_PROPERTY(QVariantMap events MEMBER events)
    Q_PROPERTY(double time MEMBER time NOTIFY timeChanged)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY playingChanged)

public:
    ClipItem() { setVisible(false); }

    QString name;
    double duration = 1;
    bool loops = false;
    QVariantMap events;
    double time = 0;
    bool playing = false;

Q_SIGNALS:
    void durationChanged();
    void timeChanged();
    void playingChanged();
};

} // namespace velmor
