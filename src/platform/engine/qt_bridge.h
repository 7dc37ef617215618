#pragma once

#include <QtCore/QVariant>
#include <QtQuick/QQuickItem>
#include <functional>
#include <string_view>

#include "platform/engine/scene_component.h"

/// Between the game's types and Qt's, for the code that has to hold both: scene items and the driver.
namespace tessary::bridge {

Node NodeOf(QObject* object);
QObject* ObjectOf(const Node& node);

template <class T = QQuickItem>
T* As(const Node& node) {
    return qobject_cast<T*>(ObjectOf(node));
}

QVariant ToVariant(const Value& value);
Value FromVariant(const QVariant& variant);

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// `root` and everything below it, nearest first, until `visit` answers false.
void Walk(QObject* root, const std::function<bool(QObject*)>& visit);

/// False when a group around the item has switched its input off.
bool IsInteractable(QQuickItem* item);
/// The item that a press at this point of the window would reach.
QQuickItem* InputItemAt(QQuickItem* root, QPointF windowPoint);

}  // namespace tessary::bridge
