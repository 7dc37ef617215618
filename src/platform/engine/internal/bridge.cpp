/*
 * Connects the engine's nodes and values with Qt's objects and variants. A table holds one shared
 * `NodeLink` per object, so all nodes made for an object see the same components, handles and
 * state; the entry goes when the object is destroyed. A deferred link gets its object later,
 * through `Bind`. Values cross in both directions by way of `ToVariant` and `FromVariant`, and
 * input hit-testing and the tree walk work on the Qt items directly.
 */
#include "platform/engine/internal/bridge.h"

#include <QtQuick/private/qquickitem_p.h>

#include <QtQml/QJSValue>
#include <deque>
#include <ranges>
#include <unordered_map>

#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary {
namespace {

// Keyed by address, which a later object may reuse, so an entry must not outlive its object.
std::unordered_map<const QObject*, std::shared_ptr<NodeLink>>& Links() {
    static std::unordered_map<const QObject*, std::shared_ptr<NodeLink>> links;
    return links;
}

Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const {
        // A whole number stays whole, so that a view shows 1250000 and not 1.25e+06.
        const bool whole = std::abs(number) < 2e9 && number == std::trunc(number);
        // 3.0 becomes the int 3, while 2.5 stays a double. The limit of 2e9 keeps the cast within
        // the range of an int.
        return whole ? QVariant(static_cast<int>(number)) : QVariant(number);
    }
    QVariant operator()(const std::string& text) const { return bridge::ToQt(text); }
    // Converting a node whose object is deferred makes that object.
    QVariant operator()(const Node& node) const { return QVariant::fromValue(bridge::ObjectOf(node)); }
    QVariant operator()(Color color) const {
        const auto channel = [](double value) { return static_cast<float>(Clamp01(value)); };
        return QColor::fromRgbF(channel(color.R), channel(color.G), channel(color.B), channel(color.A));
    }
    QVariant operator()(const Value::List& values) const {
        QVariantList list;
        for (const Value& value : values) list.append(bridge::ToVariant(value));
        return list;
    }
    QVariant operator()(const Value::Record& fields) const {
        QVariantMap map;
        for (const auto& [key, value] : fields) map.insert(bridge::ToQt(key), bridge::ToVariant(value));
        return map;
    }
};

// A value of another kind gives the default instead of throwing, and the accessors below rely on
// that.
template <class T>
T HeldOrDefault(const Value& value) {
    const T* held = std::get_if<T>(&value.Held());
    return held ? *held : T();
}

Ease EaseNamed(const std::string& name) {
    const auto ease = EnumFromName<Ease>(name);
    if (!ease) Log::Error("There is no ease named \"{}\"", name);
    return ease.value_or(Ease::Linear);
}

}  // namespace

namespace {

// `Bind` may have given the object another link since this callback was connected. The comparison
// keeps the old callback from erasing the new entry, and `link` is not dereferenced before it has
// matched.
void Forget(const QObject* object, const NodeLink* link) {
    const auto entry = Links().find(object);
    if (entry == Links().end() || entry->second.get() != link) return;
    // The handles point back at the link. A deferred link keeps them for the next object it stands for.
    if (!link->deferred) entry->second->handles.clear();
    Links().erase(entry);
}

}  // namespace

Node bridge::NodeOf(QObject* object) {
    if (!object) return {};
    auto& link = Links()[object];
    if (!link) {
        link = std::make_shared<NodeLink>();
        link->object = object;
        QObject::connect(object, &QObject::destroyed, [object, raw = link.get()] { Forget(object, raw); });
    }
    return Node(link);
}

// Unlike `NodeOf`, this does not create a link for an object that has none.
std::shared_ptr<NodeLink> bridge::LinkOf(const QObject* object) {
    const auto entry = Links().find(object);
    return entry == Links().end() ? nullptr : entry->second;
}

// Makes `link` stand for `object`. If the object already had a link of its own, the components and
// handles gathered there move over first, or they would be lost with the replaced entry.
void bridge::Bind(const std::shared_ptr<NodeLink>& link, QObject* object) {
    auto& slot = Links()[object];
    if (slot && slot != link) {
        for (SceneComponent* component : slot->components) {
            if (std::ranges::count(link->components, component)) continue;
            link->components.push_back(component);
            // It was attached to this copy's object, and goes with it.
            if (link->deferred) link->deferred->declared.push_back(component);
        }
        // Where both links have a handle of the same type, the one in `link` stays.
        for (auto& [type, handle] : slot->handles) link->handles.try_emplace(type, handle);
    }
    const bool known = slot == link;
    slot = link;
    link->object = object;
    // Binding the same pair again must not connect a second callback.
    if (!known) QObject::connect(object, &QObject::destroyed, [object, raw = link.get()] { Forget(object, raw); });
}

// The first use of a deferred node makes its object here. The answer is null for an empty node, so
// callers have to check it.
QObject* bridge::ObjectOf(const Node& node) {
    NodeLink* link = node.Link().get();
    if (!link) return nullptr;
    if (!link->object && link->deferred) MakeOnDemand(*link);
    return link->object.data();
}

QVariant bridge::ToVariant(const Value& value) {
    return std::visit(VariantMaker(), value.Held());
}

Value bridge::FromVariant(const QVariant& variant) {
    // A script value is unwrapped first and then converted by what it holds.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());
    // Tested ahead of the switch, because pointers to QObject subclasses have type ids of their
    // own.
    if (variant.metaType().flags() & QMetaType::PointerToQObject) return NodeOf(variant.value<QObject*>());
    switch (variant.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: return {};
        case QMetaType::Bool: return variant.toBool();
        case QMetaType::QString:
        case QMetaType::QUrl: return variant.toString().toStdString();
        case QMetaType::QColor: return FromQt(variant.value<QColor>());
        case QMetaType::QVariantMap: {
            Value::Record fields;
            const QVariantMap map = variant.toMap();
            for (const auto [key, value] : map.asKeyValueRange())
                fields.emplace_back(key.toStdString(), FromVariant(value));
            return fields;
        }
        default: break;
    }
    // Numbers of every width end up here as doubles; a type that converts to neither a list nor a
    // number gives 0.
    if (!variant.canConvert<QVariantList>()) return variant.toDouble();
    Value::List values;
    for (const QVariant& element : variant.value<QVariantList>()) values.push_back(FromVariant(element));
    return values;
}

// Goes breadth first, so objects near the root are visited before deeper ones. When `visit`
// answers false, the whole walk ends, not just that branch. The object's children are read after
// the visit, so `visit` must not delete it.
void bridge::Walk(QObject* root, const std::function<bool(QObject*)>& visit) {
    for (std::deque<QObject*> queue{root}; root && !queue.empty(); queue.pop_front()) {
        QObject* object = queue.front();
        if (!visit(object)) return;
        // Items count where they are shown; timelines and the like where they are declared.
        if (const auto* item = qobject_cast<QQuickItem*>(object))
            std::ranges::copy(item->childItems(), std::back_inserter(queue));
        for (QObject* child : object->children()) {
            const auto* item = qobject_cast<QQuickItem*>(child);
            // An item with a visual parent is reached through that parent's `childItems`; queueing
            // it here too would visit it twice.
            if (!item || !item->parentItem()) queue.push_back(child);
        }
    }
}

// A single link that is switched off, on the item or on any ancestor, is enough to refuse. Items
// without a link do not count.
bool bridge::IsInteractable(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        const auto link = Links().find(item);
        if (link != Links().end() && !link->second->interactable) return false;
    }
    return true;
}

// Finds the topmost item that would take a left press at a point in scene coordinates. Children
// are tried in reverse paint order, so what is drawn last is asked first, and the item itself
// comes after all of them.
QQuickItem* bridge::InputItemAt(QQuickItem* root, QPointF windowPoint) {
    if (!root->isVisible() || !root->isEnabled()) return nullptr;
    const bool inside = root->contains(root->mapFromScene(windowPoint));
    // A child may reach beyond its parent and still be hit, unless the parent clips.
    if (!inside && root->clip()) return nullptr;
    const QQuickItemPrivate* details = QQuickItemPrivate::get(root);
    const QList<QQuickItem*> children = details->paintOrderChildItems();
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* hit = InputItemAt(child, windowPoint)) return hit;
    }
    // A text accepts the button only for its links, and a pointer handler only watches.
    const bool takesPress = (root->acceptedMouseButtons() & Qt::LeftButton) && !root->inherits("QQuickText") &&
                            !details->hasPointerHandlers();
    return inside && takesPress ? root : nullptr;
}

bool Value::AsBool() const {
    return AsNumber() != 0;
}

// True counts as 1. Text counts as 0 whatever it says, which makes it false in `AsBool` as well.
double Value::AsNumber() const {
    return HeldOrDefault<bool>(*this) ? 1 : HeldOrDefault<double>(*this);
}

std::string Value::AsString() const {
    return HeldOrDefault<std::string>(*this);
}

// Text is parsed as a Qt color, such as "red" or "#ff0000".
Color Value::AsColor() const {
    const auto* name = std::get_if<std::string>(&content);
    return name ? FromQt(QColor(bridge::ToQt(*name))) : HeldOrDefault<Color>(*this);
}

Node Value::AsNode() const {
    return HeldOrDefault<Node>(*this);
}

Value::List Value::AsList() const {
    return HeldOrDefault<List>(*this);
}

// Takes either the name of an ease or a list of keys. The key [0.5, 2] means the value 2 at time
// 0.5 with `InOutSine`; a third element names another ease. A key that is too short is logged and
// skipped, and the others still count.
Curve Value::AsCurve() const {
    if (const auto* name = std::get_if<std::string>(&content)) return Curve::Of(EaseNamed(*name));
    Curve curve;
    for (const Value& entry : AsList()) {
        const List key = entry.AsList();
        if (key.size() < 2) {
            Log::Error("A key needs a time and a value");
            continue;
        }
        curve.Keys.push_back(
            {key[0].AsNumber(), key[1].AsNumber(), key.size() > 2 ? EaseNamed(key[2].AsString()) : Ease::InOutSine});
    }
    return curve;
}

// A missing key, or a value that is no record, gives an empty value, so lookups can be chained
// without checks in between.
Value Value::operator[](std::string_view key) const {
    for (const auto& [name, value] : HeldOrDefault<Record>(*this)) {
        if (name == key) return value;
    }
    return {};
}

}  // namespace tessary
