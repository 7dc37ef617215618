#pragma once

#include <QtCore/QMultiHash>
#include <QtQml/QQmlComponent>
#include <deque>

#include "platform/engine/engine.h"
#include "platform/engine/internal/bridge.h"

namespace tessary {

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

    QQmlComponent& ViewNamed(std::string_view type);
    QObject* Create(QQmlComponent& view, QQuickItem& parent);
    void DestroyAtEndOfFrame(const Node& node) { doomed.push_back(node); }

    /// Scripts wait for `AttachDeclared`, because their item is still being built when it declares them.
    void Declare(QObject* object, const QString& script) { declared.push_back({object, script}); }
    void AttachDeclared();
    SceneComponent& Attach(const Node& node, di::Consumer consumer, std::unique_ptr<SceneComponent> (*make)());
    const Node& NodeBeingAttached() const { return attaching; }

private:
    struct Declaration {
        QPointer<QObject> object;
        QString script;
    };

    std::vector<void*> Find(const di::Request& request);
    QList<QPointer<QObject>> ObjectsNamed(const QString& name);
    void Run(SceneComponent& component, void (SceneComponent::*hook)());
    void Retire(SceneComponent& component);

    QQmlEngine& qml;
    QQuickItem& canvas;
    std::unique_ptr<Container> container;
    std::unique_ptr<QObject> root;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> views;
    std::map<std::string, di::Request::Maker> scripts;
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
    int creating = 0;
    /// The context of the connections that must end with the scene.
    std::unique_ptr<QObject> watcher = std::make_unique<QObject>();
};

}  // namespace tessary
