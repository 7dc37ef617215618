#pragma once

#include <memory>

#include "platform/container/container.h"
#include "platform/engine/handles.h"

namespace tessary {

/// C++ that belongs to one node of the scene and lives as long as it: an exposer of its parts, or a script.
///
///     class CoinCounterExposer : public SceneComponent {
///     public:
///         Text Amount = Find("amount");
///         Inject<IAudio> audio;
///     };
///
/// It is attached on first use, by `Inject<T>{"objectName"}` or `node.Component<T>()`. One that must run by itself,
/// or be found by an interface or without an id, is declared in QML (`Scene.script: "T"`) and bound by `BindScript`.
class SceneComponent : public Node, public di::Object {
public:
    SceneComponent();
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

    /// Cancelled when the node is destroyed.
    CancellationToken Token() const { return lifetime.Token(); }

    template <class T>
    static std::shared_ptr<void> FromItem(const void* node) {
        const auto make = []() -> std::unique_ptr<SceneComponent> { return std::make_unique<T>(); };
        return {std::shared_ptr<void>(),
                static_cast<T*>(&Attach(*static_cast<const Node*>(node), di::Consumer::Of<T>(), make))};
    }

protected:
    /// Injected members may be used from here on. In a loading scene it runs before the controllers initialize.
    virtual void Awake() {}
    /// After the controllers have initialized.
    virtual void Start() {}
    virtual void OnDestroy() {}

    DisposableBag Disposable;

private:
    friend class Scene;
    static SceneComponent& Attach(const Node& node, di::Consumer consumer, std::unique_ptr<SceneComponent> (*make)());

    CancellationTokenSource lifetime;
};

struct ScriptType {
    const std::type_info* Type;
    di::Request::Maker Attach;
};

struct StandInType {
    const std::type_info* Type;
    std::shared_ptr<void> (*Make)(const Node& node);
};

/// Lets QML declare this component by its class name.
template <class T>
void BindScript(Container& container) {
    container.BindValue(ScriptType{&typeid(T), &T::template FromItem<T>});
}

/// What an `Inject<Interface>` of a node gets while the screen that holds the node is not made, so that the screen
/// can wait for its first real use. `StandIn` is made from the node, and passes everything on to the component that
/// the screen attaches once it exists; it must keep what it is told until then.
template <class Interface, class StandIn>
void BindStandIn(Container& container) {
    container.BindValue(StandInType{&typeid(Interface), [](const Node& node) -> std::shared_ptr<void> {
                                        return std::shared_ptr<Interface>(std::make_shared<StandIn>(node));
                                    }});
}

}  // namespace tessary
