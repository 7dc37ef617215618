#pragma once

#include <QtQuick/QQuickItem>
#include <deque>

#include "platform/engine/services.h"

namespace tessary {

/// Watches the window's events on their way to the items, and hands them to the game frame by frame.
class WindowInput final : public QObject, public IInput {
public:
    WindowInput(QQuickWindow& window, QQuickItem& canvas);

    void BeginFrame();

    const PointerState& Pointer() const override { return pointer; }
    bool IsCovered(const Node& node, Vec2 world) const override;
    bool WasBackPressed() const override { return backPressed; }
    Observable<KeyPress> OnKey() const override { return keys; }

private:
    struct PointerEvent {
        QEvent::Type type;
        Vec2 position;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickItem& canvas;
    std::deque<PointerEvent> queue;
    PointerState pointer;
    Subject<KeyPress> keys;
    int pendingBacks = 0;
    bool backPressed = false;
};

}  // namespace tessary
