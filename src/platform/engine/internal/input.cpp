/*
 * Collects window events as they arrive and deals them out so that a frame sees at most one press
 * or release. The event filter queues mouse events in canvas units and counts back presses;
 * BeginFrame, called once at the start of a step, takes from both. Key presses skip the queue and
 * reach subscribers at once.
 */
#include "platform/engine/internal/input.h"

#include <QtGui/QKeySequence>
#include <QtQuick/QQuickWindow>

#include "platform/engine/internal/bridge.h"

namespace tessary {

WindowInput::WindowInput(QQuickWindow& window, QQuickItem& canvas) : canvas(canvas) {
    window.installEventFilter(this);
}

void WindowInput::BeginFrame() {
    // One back press is used up per frame, so two quick ones show up in two successive frames.
    backPressed = pendingBacks > 0;
    pendingBacks -= backPressed ? 1 : 0;

    pointer.WasPressed = pointer.WasReleased = false;
    bool dragged = false;
    for (; !queue.empty() && !pointer.WasPressed && !pointer.WasReleased; queue.pop_front()) {
        const auto [type, position] = queue.front();
        // The press or release stays queued, so that the end of a drag gets a frame of its own.
        // With the button held, the queue move, move, release gives one frame at the second
        // position and the release in the next.
        if (type != QEvent::MouseMove && dragged) return;
        dragged = pointer.IsHeld;
        pointer.Position = position;
        pointer.WasPressed = type == QEvent::MouseButtonPress;
        pointer.WasReleased = type == QEvent::MouseButtonRelease;
        if (type != QEvent::MouseMove) pointer.IsHeld = pointer.WasPressed;
        if (pointer.WasPressed) pointer.PressedAt = position;
    }
}

bool WindowInput::IsCovered(const Node& node, Vec2 world) const {
    // World coordinates start at the canvas centre with Y upwards. On a canvas of 540 by 1140, (0,
    // 100) becomes the item position (270, 470).
    const QPointF point = canvas.mapToScene({canvas.width() / 2 + world.X, canvas.height() / 2 - world.Y});
    const QQuickItem* hit = bridge::InputItemAt(&canvas, point);
    const QQuickItem* item = bridge::As(node);
    // A hit on the node itself or on something inside it does not cover it. For a handle without
    // an item, any hit counts.
    return hit && (!item || (hit != item && !item->isAncestorOf(hit)));
}

bool WindowInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) break;
            const QPointF point = canvas.mapFromScene(mouse->position());
            queue.push_back({event->type(), {point.x() - canvas.width() / 2, canvas.height() / 2 - point.y()}});
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) break;
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) ++pendingBacks;
            keys.OnNext({QKeySequence(key->key()).toString().toStdString()});
            break;
        }
        default: break;
    }
    // Events are only watched, and go on to the items as usual.
    return false;
}

}  // namespace tessary
