#include "platform/engine/internal/hidden_items.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace tessary {
namespace {

bool IsDrawn(const QQuickItemPrivate& item) {
    // The source of a layer or an effect is drawn even while hidden.
    return item.effectiveVisible || (item.extra.isAllocated() && item.extra->recursiveEffectRefCount > 0);
}

}  // namespace

void SkipHiddenItems(QQuickWindow& window) {
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [&window] {
        for (QQuickItem* next = QQuickWindowPrivate::get(&window)->dirtyItemList; next;) {
            QQuickItemPrivate& item = *QQuickItemPrivate::get(next);
            next = item.nextDirtyItem;
            // It remembers what has changed, and showing it puts it back on the list. One that has been drawn before
            // must stay on it, or its old nodes would remain on screen.
            if (!IsDrawn(item) && !item.itemNodeInstance) item.removeFromDirtyList();
        }
    });
}

}  // namespace tessary
