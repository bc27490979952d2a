#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>

namespace velmor {

/// Marks the place in a layout where copies of its content go.
class TemplateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    /// A layout of the game copied in place of a content: its file, and the files it uses, load at the first copy
    /// and not with the layout that holds the template.
    Q_PROPERTY(QString layout MEMBER layout)
    /// Set on each copy of `layout` before it completes.
    Q_PROPERTY(QVariantMap properties MEMBER properties)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    TemplateItem() { setVisible(false); }

    QQmlComponent* content = nullptr;
    QString layout;
    QVariantMap properties;
};

} // namespace velmor
