#pragma once

#include <QtCore/QMultiHash>
#include <QtQml/QQmlComponent>
#include <deque>

#include "platform/engine/engine.h"
#include "platform/engine/internal/bridge.h"

namespace tessary {

class OnDemandItem;

/// A screen of the scene that is made when one of its nodes is first used.
struct OnDemandPart {
    QPointer<OnDemandItem> holder;
    QPointer<QObject> made;
    /// The holder's `names`, converted once: the start looks up every injected id in every part.
    std::vector<std::string> names;
    /// The deferred links of its named nodes, and of every node found inside them, in the order they were asked for.
    std::map<std::string, std::weak_ptr<NodeLink>, std::less<>> named;
    std::vector<std::weak_ptr<NodeLink>> links;
    bool making = false;
    bool leaving = false;

    bool Holds(std::string_view id) const;
};

/// One loaded scene: its items, their components, and the container that offers both to the controllers.
class Scene {
public:
    Scene(QQmlEngine& qml, QQuickItem& canvas, Container& app);
    /// Disposes and unwinds everything first, and only then destroys.
    ~Scene();

    static Scene& Current();

    /// Throws when the view does not load or a binding is missing.
    void Load(const SceneDefinition& definition);
    void EndFrame();

    Container& GetContainer() { return *container; }
    QQuickItem& Canvas() const { return canvas; }
    QObject* Root() const { return root.get(); }

    /// Where the QML file of a view of that name is.
    static QUrl ViewUrl(std::string_view type);
    QQmlComponent& ViewNamed(std::string_view type);
    QObject* Create(QQmlComponent& view, QQuickItem& parent);
    void DestroyAtEndOfFrame(const Node& node) { doomed.push_back(node); }

    /// Scripts wait for `AttachDeclared`, because their item is still being built when it declares them.
    void Declare(QObject* object, const QString& script) { declared.push_back({object, script}); }
    void AttachDeclared();
    SceneComponent& Attach(const Node& node, di::Consumer consumer, std::unique_ptr<SceneComponent> (*make)());
    const Node& NodeBeingAttached() const { return attaching; }

    /// Parts made on demand. Their nodes resolve to deferred links, which make the part on first real use.
    void Offer(OnDemandItem& item);
    void Make(OnDemandPart& part);
    /// At the end of the frame.
    void Unload(OnDemandPart& part);
    void MakeEveryPart();
    bool IsEnding() const { return ending; }
    Node ChildOnDemand(const std::shared_ptr<NodeLink>& parent, std::string_view name, bool required = true);
    /// A component of a deferred node: one attached to it, else its interface's stand-in, else the part is made.
    /// A `lasting` one, for an injection, is never one that goes with the current copy of the part.
    void* ComponentOnDemand(const Node& node, const di::Request& request, bool lasting);

private:
    struct Declaration {
        QPointer<QObject> object;
        QString script;
    };

    std::vector<void*> Find(const di::Request& request);
    QList<QPointer<QObject>> ObjectsNamed(const QString& name);
    void Run(SceneComponent& component, void (SceneComponent::*hook)());
    void Retire(SceneComponent& component);
    Node NamedOnDemand(OnDemandPart& part, const std::string& id);
    void Resolve(const std::shared_ptr<NodeLink>& link, bool required = true);
    void LetGo(OnDemandPart& part);

    QQmlEngine& qml;
    QQuickItem& canvas;
    std::unique_ptr<Container> container;
    std::unique_ptr<QObject> root;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> views;
    std::map<std::string, di::Request::Maker> scripts;
    std::map<std::type_index, std::shared_ptr<void> (*)(const Node&)> standIns;
    std::vector<std::unique_ptr<OnDemandPart>> parts;
    /// What the start found in parts that were not made, for `MakeEveryPart` to resolve.
    std::vector<di::Request> probed;
    std::vector<std::unique_ptr<SceneComponent>> components;
    /// An injected handle outlives its node.
    std::vector<std::shared_ptr<void>> handles;
    QMultiHash<QString, QPointer<QObject>> names;
    std::deque<Declaration> declared;
    std::vector<Node> doomed;
    Node attaching;
    bool building = false;
    bool awake = false;
    bool anyRetired = false;
    bool ending = false;
    bool declaring = false;
    int creating = 0;
    /// The context of the connections that must end with the scene.
    std::unique_ptr<QObject> watcher = std::make_unique<QObject>();
};

}  // namespace tessary
