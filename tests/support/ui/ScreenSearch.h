#pragma once

#include <QQuickItem>

#include <string>
#include <vector>

namespace velmor {

/// The item and what is drawn below it, from back to front.
std::vector<QQuickItem*> ShownItems(QQuickItem& root);

/// See UiDriver for the form of a path. Several results come in reading order.
std::vector<QQuickItem*> SearchAll(QQuickItem& root, std::string_view path);
QQuickItem* Search(QQuickItem& root, std::string_view path);

bool IsLabel(const QQuickItem& item);
QString PlainTextOf(QQuickItem& item);
QRectF SceneRect(const QQuickItem& item);

std::vector<std::string> AuditScreen(QQuickItem& root);

} // namespace velmor
