// The one place that converts between the game's axes and Qt's.
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QtGui/QMatrix4x4>

#include "platform/engine/internal/bridge.h"
#include "platform/engine/internal/scene.h"

namespace tessary {
namespace {

using bridge::As;

// Game coordinates start at the item's centre with y pointing up, Qt's at its top left corner with
// y pointing down. In an item of 200 by 100, (30, 20) becomes (130, 30), and FromItem turns that
// back.
QPointF ToItem(const QQuickItem& item, Vec2 fromCentre) {
    return {item.width() / 2 + fromCentre.X, item.height() / 2 - fromCentre.Y};
}

Vec2 FromItem(const QQuickItem& item, QPointF point) {
    return {point.x() - item.width() / 2, item.height() / 2 - point.y()};
}

QPointF PivotOf(QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->computeTransformOrigin();
}

Vec2 WorldOf(const QQuickItem& item, QPointF point) {
    const QQuickItem& canvas = Scene::Current().Canvas();
    return FromItem(canvas, item.mapToItem(&canvas, point));
}

QPointF PointIn(const QQuickItem& item, Vec2 world) {
    const QQuickItem& canvas = Scene::Current().Canvas();
    return item.mapFromItem(&canvas, ToItem(canvas, world));
}

/// An item's own scale is the same on both axes; this adds the difference.
class Stretch final : public QQuickTransform {
public:
    explicit Stretch(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    static Stretch* Of(QQuickItem& item) {
        for (QQuickTransform* transform : QQuickItemPrivate::get(&item)->transforms) {
            if (auto* stretch = dynamic_cast<Stretch*>(transform)) return stretch;
        }
        return nullptr;
    }

    Vec2 Factors() const { return factors; }

    void SetFactors(Vec2 value) {
        factors = value;
        update();
    }

    // Scales around the pivot, which thus stays in place: with the pivot at x 50 and a factor of
    // 2, x 100 goes to 150.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D pivot(PivotOf(item));
        matrix->translate(pivot);
        matrix->scale(static_cast<float>(factors.X), static_cast<float>(factors.Y));
        matrix->translate(-pivot);
    }

private:
    QQuickItem& item;
    Vec2 factors{1, 1};
};

// A position is relative to a parent, so an item without one counts as missing here.
QQuickItem* PlacedItem(const Node& node) {
    QQuickItem* item = As(node);
    return item && item->parentItem() ? item : nullptr;
}

}  // namespace

bool Node::IsActive() const {
    // A screen that waits to be made answers from what it was told, if it was.
    if (Link() && Link()->deferred && !Link()->object) {
        const auto& written = Link()->deferred->written;
        const auto told = std::ranges::find(written, "visible", &std::pair<std::string, Value>::first);
        if (told != written.end()) return told->second.AsBool();
    }
    // The item's own flag, which stays true while only an ancestor is hidden.
    return As(*this) && QQuickItemPrivate::get(As(*this))->explicitVisible;
}

Vec2 Node::Position() const {
    QQuickItem* item = As(*this);
    return item ? WorldOf(*item, PivotOf(*item)) : Vec2();
}

void Node::SetPosition(Vec2 world) const {
    QQuickItem* item = PlacedItem(*this);
    if (!item) return;
    const QQuickItem& parent = *item->parentItem();
    // Shifts by the distance between the wanted and the present pivot, both in the parent's
    // coordinates, so the item's rotation and scale need no separate handling.
    item->setPosition(item->position() + PointIn(parent, world) - item->mapToItem(&parent, PivotOf(*item)));
}

Vec2 Node::LocalPosition() const {
    QQuickItem* item = PlacedItem(*this);
    return item ? tessary::FromItem(*item->parentItem(), item->position() + PivotOf(*item)) : Vec2();
}

void Node::SetLocalPosition(Vec2 local) const {
    if (QQuickItem* item = PlacedItem(*this)) item->setPosition(ToItem(*item->parentItem(), local) - PivotOf(*item));
}

Vec2 Node::Scale() const {
    QQuickItem* item = As(*this);
    if (!item) return {1, 1};
    const Stretch* stretch = Stretch::Of(*item);
    return (stretch ? stretch->Factors() : Vec2{1, 1}) * item->scale();
}

void Node::SetScale(Vec2 scale) const {
    QQuickItem* item = As(*this);
    if (!item) return;
    const bool even = scale.X == scale.Y;
    Stretch* stretch = Stretch::Of(*item);
    if (!stretch && !even) stretch = new Stretch(*item);
    // An uneven scale lies wholly in the stretch and an even one wholly in the item, so that their
    // product in Scale is right: (2, 3) gives factors (2, 3) and item scale 1, then (2, 2) gives
    // factors (1, 1) and item scale 2.
    if (stretch) stretch->SetFactors(even ? Vec2{1, 1} : scale);
    item->setScale(even ? scale.X : 1);
}

// Qt turns clockwise for positive degrees, the game the other way, hence the sign here and in
// SetRotation.
double Node::Rotation() const {
    return As(*this) ? -As(*this)->rotation() : 0;
}

void Node::SetRotation(double degrees) const {
    if (QQuickItem* item = As(*this)) item->setRotation(-degrees);
}

Vec2 Node::Size() const {
    const QQuickItem* item = As(*this);
    return item ? Vec2{item->width(), item->height()} : Vec2();
}

void Node::SetSize(Vec2 size) const {
    QQuickItem* item = As(*this);
    if (!item) return;
    // Taken before the resize, which may move the pivot within the item. An item at x 0 that grows
    // from 100 to 200 wide around its centre keeps its pivot at 50 and lands at x -50.
    const QPointF pivot = item->position() + PivotOf(*item);
    item->setSize({size.X, size.Y});
    item->setPosition(pivot - PivotOf(*item));
}

void Node::SetAnchors(Vec2 min, Vec2 max) const {
    QQuickItem* item = PlacedItem(*this);
    if (!item) return;
    const Vec2 whole = Parent().Size();
    item->setSize({(max.X - min.X) * whole.X, (max.Y - min.Y) * whole.Y});
    // Anchors are fractions of the parent counted from its bottom left, while Qt wants the top
    // edge: min (0, 0.5) and max (1, 1) in a parent of 400 by 200 give 400 by 100 at (0, 0), the
    // upper half.
    item->setPosition({min.X * whole.X, (1 - max.Y) * whole.Y});
}

Rect Node::WorldRect() const {
    const QQuickItem* item = As(*this);
    if (!item) return {};
    const QQuickItem& canvas = Scene::Current().Canvas();
    const QRectF area = item->mapRectToItem(&canvas, {0, 0, item->width(), item->height()});
    // With y pointing up, Qt's bottom left corner holds the smallest coordinates. For a turned
    // item the area is the rectangle around it.
    return {tessary::FromItem(canvas, area.bottomLeft()), tessary::FromItem(canvas, area.topRight())};
}

Vec2 Node::ToWorld(Vec2 local) const {
    const QQuickItem* item = As(*this);
    return item ? WorldOf(*item, ToItem(*item, local)) : local;
}

Vec2 Node::ToLocal(Vec2 world) const {
    const QQuickItem* item = As(*this);
    return item ? tessary::FromItem(*item, PointIn(*item, world)) : world;
}

void Node::Cover(const Node& target) const {
    QQuickItem* item = PlacedItem(*this);
    const QQuickItem* other = As(target);
    if (!item || !other) return;
    const QRectF area = other->mapRectToItem(item->parentItem(), {0, 0, other->width(), other->height()});
    item->setSize(area.size());
    item->setPosition(area.topLeft());
}

void Node::ForceLayout() {
    // Runs the pending polish steps at once, which Qt would otherwise leave until the next frame,
    // so sizes and positions set by layouts can be read right after.
    QQuickWindowPrivate::get(Scene::Current().Canvas().window())->polishItems();
}

}  // namespace tessary
