#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/container/inject.h"
#include "platform/geometry.h"
#include "platform/reactive/observable.h"
#include "platform/tween/tween.h"

namespace tessary {

class Value;
struct NodeLink;

/// A weak handle to an object of the scene. Writing to a dead or empty one does nothing; reading gives defaults.
///
/// There is one world: canvas units, the origin in the middle of the window, y up. A node's position is that of its
/// pivot (`transformOrigin`, the centre by default); its local position counts from its parent's centre.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<NodeLink> link) : link(std::move(link)) {}

    explicit operator bool() const;
    bool operator==(const Node& other) const { return link == other.link; }
    std::string Name() const;

    /// The object in the property of that name, else the nearest descendant with that `objectName`.
    /// `Find` logs an error when there is none.
    Node Find(std::string_view name) const;
    Node TryFind(std::string_view name) const;
    /// The objects in the list property of that name, else every descendant with that `objectName`.
    std::vector<Node> FindAll(std::string_view name) const;
    Node Parent() const;
    std::vector<Node> Children() const;
    /// The node goes with its new parent from then on.
    void SetParent(const Node& parent, bool keepWorldPosition = false) const;
    /// Hides it now and destroys it, with its components, at the end of the frame.
    void Destroy() const;

    // A node inside an `OnDemand` screen stands for its object whether or not the screen exists. Writes are kept
    // and given to each new copy, signals are connected whenever it exists, and any other use makes the screen.
    /// False while its screen waits to be made.
    bool IsMade() const;
    /// Makes its screen now, ahead of its use.
    void Make() const;
    /// Lets its screen go at the end of the frame. Handles stay good; the next use makes a new copy.
    void Unload() const;
    /// Tells once the node exists, then each time its screen is made again.
    Observable<> OnMade() const;

    /// This node's `T`: a script that its QML declares, or a `SceneComponent` that is attached on first use.
    /// The reference is good until the node is destroyed.
    template <class T>
    T& Component() const {
        return *static_cast<T*>(FindComponent(di::Request::For<T>({}, di::Need::One)));
    }
    /// Never attaches one.
    template <class T>
    T* TryComponent() const {
        return static_cast<T*>(FindComponent(di::Request::For<T>({}, di::Need::Optional)));
    }

    // The view's own QML properties, functions and signals. An unknown name logs an error.
    void Set(std::string_view property, const Value& value) const;
    Value Get(std::string_view property) const;
    Value Call(std::string_view function) const;
    Value Call(std::string_view function, const std::vector<Value>& arguments) const;
    /// Emits the signal's arguments. "textChanged" and the like work too.
    Observable<std::vector<Value>> OnSignal(std::string_view signal) const;

    /// `visible`.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    /// `opacity`.
    void SetAlpha(double alpha) const;
    double Alpha() const;
    /// `color`.
    void SetColor(Color color) const;
    Color GetColor() const;
    /// `z`: higher is drawn later.
    void SetOrder(double order) const;

    // Moving or sizing has no effect on an axis that QML anchors or a layout controls.
    Vec2 Position() const;
    void SetPosition(Vec2 world) const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(double scale) const { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    double Rotation() const;
    void SetRotation(double degrees) const;
    Vec2 Size() const;
    /// Keeps the pivot in place.
    void SetSize(Vec2 size) const;
    /// Spans these fractions of the parent, (0, 0) being its bottom left corner.
    void SetAnchors(Vec2 min, Vec2 max) const;
    Rect WorldRect() const;
    /// Between the world and the space of this node's children.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    /// Takes the place and size that `target` has on screen.
    void Cover(const Node& target) const;
    /// Brings all pending layout up to date.
    static void ForceLayout();

    Tween FadeTo(double alpha, double duration) const;
    Tween ColorTo(Color color, double duration) const;
    Tween MoveTo(Vec2 world, double duration) const;
    Tween LocalMoveTo(Vec2 local, double duration) const;
    Tween ScaleTo(double scale, double duration) const;
    Tween ScaleTo(Vec2 scale, double duration) const;
    Tween RotateTo(double degrees, double duration) const;
    /// Any number property of the view.
    Tween NumberTo(std::string property, double value, double duration) const;
    // These swing out by the amount, `vibrato` times a second and ever less, and end where they began.
    Tween PunchScale(double amount, double duration, int vibrato = 10) const;
    Tween PunchPosition(Vec2 amount, double duration, int vibrato = 10) const;
    Tween PunchRotation(double degrees, double duration, int vibrato = 10) const;
    /// Reaches the tweens above unless a sequence adopted them, and sequences given `SetTarget(node.Id())`.
    void KillTweens(bool complete = false) const;
    const void* Id() const { return link.get(); }

    /// Lets `Inject<T>{"objectName"}` make any kind of handle.
    template <class T>
    static std::shared_ptr<void> FromItem(const void* node) {
        return std::make_shared<T>(*static_cast<const Node*>(node));
    }

    const std::shared_ptr<NodeLink>& Link() const { return link; }

private:
    void* FindComponent(const di::Request& request) const;
    Observable<std::vector<Value>> SignalOfCopy(std::string_view signal) const;

    std::shared_ptr<NodeLink> link;
};

/// What passes between C++ and QML. A list becomes an array and a record an object, so both can be a `model`.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;
    using Content = std::variant<std::monostate, bool, double, std::string, Color, Node, List, Record>;

    Value() = default;
    Value(const char* text) : content(std::string(text)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(Color color) : content(color) {}
    Value(const Node& node) : content(node) {}
    Value(List list) : content(std::move(list)) {}
    Value(Record record) : content(std::move(record)) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : content(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, double>>(number)) {}

    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const { return static_cast<int>(std::lround(AsNumber())); }
    std::string AsString() const;
    /// From a colour or its name.
    Color AsColor() const;
    Node AsNode() const;
    List AsList() const;
    /// From the name of an ease, or from keys: `[[0, 0], [0.3, 1.2, "OutQuad"], [1, 1]]`.
    Curve AsCurve() const;
    /// A record's field.
    Value operator[](std::string_view key) const;

    const Content& Held() const { return content; }

private:
    Content content;
};

}  // namespace tessary
