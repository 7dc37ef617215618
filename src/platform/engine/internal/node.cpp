/*
 * Implements the handle through which game code reads, changes and searches QML objects by name. A
 * handle holds a shared link, which points either at an ordinary object or at a node of a part
 * made on demand, whose object may come and go. Most methods work on the current object, while
 * those that must also serve a deferred node hand over to the scene, record the write for later,
 * or follow each new copy. Names that are not found are mostly logged, and the caller gets an
 * empty result.
 */
#include "platform/engine/node.h"

#include <QtCore/QMetaMethod>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlListReference>
#include <QtQml/QQmlProperty>

#include "platform/engine/internal/bridge.h"
#include "platform/engine/internal/scene.h"
#include "platform/engine/items/qml_types.h"
#include "platform/log.h"

namespace tessary {
namespace {

using bridge::As;
using bridge::NodeOf;
using bridge::ObjectOf;
using bridge::ToQt;

void ReportMissing(const Node& node, std::string_view kind, std::string_view name) {
    Log::Error("{} \"{}\" has no {} \"{}\"", ObjectOf(node)->metaObject()->className(), node.Name(), kind, name);
}

/// Receives a signal that is known only by name, through a slot that exists only as an index.
class SignalRelay final : public QObject {
public:
    SignalRelay(QObject* sender, const QMetaMethod& signal, rx::Sink sink)
        : QObject(sender), signal(signal), sink(std::move(sink)) {
        // Connects to the first index after QObject's own methods. No such slot is declared; the
        // call is caught in qt_metacall.
        QMetaObject::connect(sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount());
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        // QObject takes its own methods off the index, so the relay's slot arrives here as 0.
        // Anything else was meant for QObject or is not a method call.
        id = QObject::qt_metacall(call, id, arguments);
        if (id != 0 || call != QMetaObject::InvokeMetaMethod) return id;
        std::vector<Value> values;
        for (int i = 0; i < signal.parameterCount(); ++i) {
            const QMetaType type = signal.parameterMetaType(i);
            // Entry 0 is the place for a return value, so the parameters start at 1.
            const void* argument = arguments[i + 1];
            // A parameter that is already a QVariant is read as it is; wrapping it again would
            // hide the value inside a second variant.
            const bool boxed = type.id() == QMetaType::QVariant;
            values.push_back(
                bridge::FromVariant(boxed ? *static_cast<const QVariant*>(argument) : QVariant(type, argument)));
        }
        // A handler may unsubscribe, which deletes this relay.
        rx::Sink(sink).Next(&values);
        return -1;
    }

private:
    QMetaMethod signal;
    rx::Sink sink;
};

QMetaMethod SignalNamed(const QObject& object, std::string_view name) {
    const QMetaObject& type = *object.metaObject();
    // Goes from the last method to the first, so a signal of a derived type is found before one of
    // the same name in its base.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == QByteArrayView(name)) return method;
    }
    return {};
}

}  // namespace

namespace {

// True for a deferred node that has no object at the moment.
bool Waits(const std::shared_ptr<NodeLink>& link) {
    return link && link->deferred && !link->object;
}

}  // namespace

// A deferred node counts as present while its part is not made, so it can be written to or
// subscribed to beforehand.
Node::operator bool() const {
    if (!link) return false;
    if (link->object) return true;
    // A deferred node whose screen exists but lacks it, or lost it, is gone.
    return link->deferred && !link->deferred->part->made;
}

std::string Node::Name() const {
    // Without `within` the stored name is the objectName itself. For a child it may be the name of
    // a property, so the object has to be asked.
    if (Waits(link) && !link->deferred->within) return link->deferred->name;
    return *this && ObjectOf(*this) ? ObjectOf(*this)->objectName().toStdString() : "";
}

namespace {

/// The part of a deferred node, or of the `OnDemand` item itself.
OnDemandPart* PartOf(const std::shared_ptr<NodeLink>& link) {
    if (!link) return nullptr;
    if (link->deferred) return link->deferred->part;
    const auto* holder = qobject_cast<OnDemandItem*>(link->object.data());
    return holder ? holder->part : nullptr;
}

}  // namespace

bool Node::IsMade() const {
    if (link && !link->deferred) {
        // The `OnDemand` item exists whether or not its content does, so for that item the part is
        // asked instead of the object.
        if (const OnDemandPart* part = PartOf(link)) return part->made;
    }
    return link && link->object;
}

void Node::Make() const {
    if (OnDemandPart* part = PartOf(link)) Scene::Current().Make(*part);
}

void Node::Unload() const {
    // Acts on the whole part, even when the handle stands for a single node inside it.
    if (OnDemandPart* part = PartOf(link); part && !Scene::Current().IsEnding()) Scene::Current().Unload(*part);
}

Observable<> Node::OnMade() const {
    // An ordinary node already exists, so a subscriber is told once, straight away.
    if (!link || !link->deferred) return *this ? Observable<>::Return({}) : Observable<>();
    return Observable<>([link = link](const rx::Sink& sink) {
        // Attached before the check, so that a node which exists now is reported at once and later
        // copies are reported too.
        link->deferred->made.Attach(sink);
        if (link->object) {
            const Unit made;
            sink.Next(&made);
        }
    });
}

Node Node::Find(std::string_view name) const {
    // Hands over the link and not an object, which may not exist yet. The report below is for
    // ordinary nodes only.
    if (link && link->deferred) return Scene::Current().ChildOnDemand(link, name);
    Node found = TryFind(name);
    if (*this && !found) ReportMissing(*this, "part", name);
    return found;
}

Node Node::TryFind(std::string_view name) const {
    QObject* self = ObjectOf(*this);
    if (!self) return {};
    if (link->deferred) return Scene::Current().ChildOnDemand(link, name, false);
    return NodeOf(bridge::FindBelow(self, name));
}

QObject* bridge::FindBelow(QObject* self, std::string_view name) {
    // A property that holds an object wins over descendants. If there is none, or it is null, the
    // name is looked for below, leaving out the object itself.
    auto* found = self->property(std::string(name).c_str()).value<QObject*>();
    const QString wanted = ToQt(name);
    bridge::Walk(self, [&](QObject* object) {
        if (!found && object != self && object->objectName() == wanted) found = object;
        return !found;
    });
    return found;
}

std::vector<Node> Node::FindAll(std::string_view name) const {
    QObject* self = ObjectOf(*this);
    std::vector<Node> found;
    if (!self) return found;
    const std::string property(name);
    // A list property comes first, then any other property, read as a list. Only if there is no
    // property of that name are all descendants with the objectName gathered.
    if (const QQmlListReference list(self, property.c_str()); list.isValid()) {
        for (qsizetype i = 0; i < list.count(); ++i) found.push_back(NodeOf(list.at(i)));
    } else if (self->property(property.c_str()).isValid()) {
        for (const Value& element : Get(name).AsList()) found.push_back(element.AsNode());
    } else {
        bridge::Walk(self, [&, wanted = ToQt(name)](QObject* object) {
            if (object != self && object->objectName() == wanted) found.push_back(NodeOf(object));
            return true;
        });
    }
    return found;
}

Node Node::Parent() const {
    // For an item this is the visual parent, for other objects the owner.
    if (const QQuickItem* item = As(*this)) return NodeOf(item->parentItem());
    return NodeOf(*this ? ObjectOf(*this)->parent() : nullptr);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (const QQuickItem* item = As(*this)) {
        for (QQuickItem* child : item->childItems()) children.push_back(NodeOf(child));
    }
    return children;
}

void Node::SetParent(const Node& parent, bool keepWorldPosition) const {
    QQuickItem* item = As(*this);
    if (!item || !As(parent)) return;
    // Read before the move, because the same local place means another position under a new
    // parent.
    const Vec2 position = Position();
    item->setParentItem(As(parent));
    // The owner changes along with the visual parent; otherwise the item would still be deleted
    // with its old owner.
    item->setParent(As(parent));
    if (keepWorldPosition) SetPosition(position);
}

void Node::Destroy() const {
    if (!*this) return;
    // The object lives on until the end of the frame, so an item is hidden now.
    if (As(*this)) SetActive(false);
    Scene::Current().DestroyAtEndOfFrame(*this);
}

void* Node::FindComponent(const di::Request& request) const {
    if (link && link->deferred && *this) {
        if (void* found = Scene::Current().ComponentOnDemand(*this, request, false)) return found;
        if (request.need == di::Need::Optional) return nullptr;
        throw ContainerError(fmt::format("\"{}\" has no {}", Name(), di::NameOf(*request.type)));
    }
    if (*this) {
        // Scripts declared in QML may still be waiting to be attached; without this the search
        // below would miss them.
        Scene::Current().AttachDeclared();
        for (SceneComponent* component : link->components) {
            if (void* found = request.crossCast(component)) return found;
        }
    }
    // With no matching component, an optional request gives null. Otherwise the request may build
    // a handle from the node itself, and if it has no means to, this throws.
    if (request.need == di::Need::Optional) return nullptr;
    if (!request.fromItem) throw ContainerError(fmt::format("\"{}\" has no {}", Name(), di::NameOf(*request.type)));
    return request.fromItem(this).get();
}

void Node::Set(std::string_view property, const Value& value) const {
    if (link && link->deferred) {
        auto& written = link->deferred->written;
        // A property written again moves to the end, so the list keeps one value for each, in the
        // order of the last writes. Writing width, color, width leaves color, width.
        std::erase_if(written, [&](const auto& entry) { return entry.first == property; });
        written.emplace_back(property, value);
    }
    // A screen that waits is given its writes when it is made.
    QObject* object = link && link->deferred ? link->object.data() : ObjectOf(*this);
    if (object && !QQmlProperty::write(object, ToQt(property), bridge::ToVariant(value))) {
        ReportMissing(*this, "fitting, writable property", property);
    }
}

Value Node::Get(std::string_view property) const {
    if (!*this) return {};
    const QQmlProperty found(ObjectOf(*this), ToQt(property));
    if (!found.isValid()) ReportMissing(*this, "property", property);
    return bridge::FromVariant(found.read());
}

Value Node::Call(std::string_view function) const {
    return Call(function, {});
}

Value Node::Call(std::string_view function, const std::vector<Value>& arguments) const {
    QQmlEngine* engine = *this ? qmlEngine(ObjectOf(*this)) : nullptr;
    // An object without a QML engine has no script functions to call, so the result is empty.
    if (!engine) return {};
    QJSValueList values;
    for (const Value& argument : arguments) values.append(engine->toScriptValue(bridge::ToVariant(argument)));
    const QJSValue self = engine->toScriptValue(ObjectOf(*this));
    const QJSValue callee = self.property(ToQt(function));
    if (!callee.isCallable()) ReportMissing(*this, "function", function);
    // The object is passed as `this`. Calling something that is not a function gives undefined, so
    // that case ends in an empty value after the report above.
    const QJSValue result = callee.callWithInstance(self, values);
    if (result.isError()) Log::Error("{}() of \"{}\" failed: {}", function, Name(), result.toString().toStdString());
    return bridge::FromVariant(result.toVariant());
}

Observable<std::vector<Value>> Node::OnSignal(std::string_view signal) const {
    if (!*this) return {};
    if (link->deferred) {
        // Connected to each copy of the screen in turn; a missing signal is reported when one is made.
        return OnMade().SelectSwitch(
            [node = Node(link), name = std::string(signal)] { return node.SignalOfCopy(name); });
    }
    return SignalOfCopy(signal);
}

Observable<std::vector<Value>> Node::SignalOfCopy(std::string_view signal) const {
    if (!*this || !ObjectOf(*this)) return {};
    const QMetaMethod method = SignalNamed(*ObjectOf(*this), signal);
    if (!method.isValid()) {
        ReportMissing(*this, "signal", signal);
        return {};
    }
    return Observable<std::vector<Value>>([node = *this, method](const rx::Sink& sink) {
        // The node may have gone between the request for the signal and the subscription.
        if (!node) return;
        // The relay is a child of the sender and may be deleted with it. The guarded pointer is
        // then null, and ending the subscription does nothing more.
        const QPointer relay = new SignalRelay(ObjectOf(node), method, sink);
        sink.Life().Add(Subscription([relay] { delete relay.data(); }));
    });
}

void Node::SetActive(bool active) const {
    Set("visible", active);
}

bool Node::IsActiveInHierarchy() const {
    // A screen that waits to be made is on no screen, and asking must not make it.
    if (Waits(link)) return false;
    // Qt's isVisible takes ancestors into account, so an item under a hidden parent gives false.
    return As(*this) && As(*this)->isVisible();
}

void Node::SetAlpha(double alpha) const {
    // Values outside the range are clamped, so 1.5 is written as 1.
    Set("opacity", Clamp01(alpha));
}

double Node::Alpha() const {
    return Get("opacity").AsNumber();
}

void Node::SetColor(Color color) const {
    Set("color", color);
}

Color Node::GetColor() const {
    return Get("color").AsColor();
}

void Node::SetOrder(double order) const {
    Set("z", order);
}

}  // namespace tessary
