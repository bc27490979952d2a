#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace velmor {

/// Marks the place in a layout where copies of its content go.
class TemplateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    TemplateItem() { setVisible(false); }

    QQmlComponent* content = nullptr;
};

} // namespace velmor
