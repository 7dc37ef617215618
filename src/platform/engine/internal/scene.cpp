#include "platform/engine/internal/scene.h"

#include <QtCore/QCoreApplication>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

#include "platform/finally.h"
#include "platform/log.h"

namespace tessary {
namespace {

Scene* current = nullptr;

std::string ShortName(const std::type_info& type) {
    const std::string name = di::NameOf(type);
    const size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace

SceneComponent::SceneComponent() : Node(Scene::Current().NodeBeingAttached()) {}

SceneComponent& SceneComponent::Attach(const Node& node, di::Consumer consumer,
                                       std::unique_ptr<SceneComponent> (*make)()) {
    return Scene::Current().Attach(node, consumer, make);
}

Scene::Scene(QQmlEngine& qml, QQuickItem& canvas, Container& app)
    : qml(qml), canvas(canvas), container(std::make_unique<Container>(&app)) {
    current = this;
    container->SetFallback([this](const di::Request& request) { return Find(request); });
}

Scene::~Scene() {
    container->Dispose();
    for (size_t i = 0; i < components.size(); ++i) Retire(*components[i]);
    CancelWaits(Lifetime::Scene);
    Tween::DropAll();
    FrameLoop::Current().SetTimeScale(1);

    watcher.reset();
    root.reset();
    container.reset();
    components.clear();
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("No scene is loaded");
    return *current;
}

void Scene::Load(const SceneDefinition& definition) {
    if (definition.Install) definition.Install(*container);
    for (void* found : container->Find(di::Request::For<ScriptType>({}, di::Need::All))) {
        const auto& script = *static_cast<ScriptType*>(found);
        scripts[ShortName(*script.Type)] = script.Attach;
    }

    root.reset(Create(ViewNamed(definition.View), canvas));
    if (!root) throw std::runtime_error("The scene's view did not load");
    Node::ForceLayout();
    building = true;
    AttachDeclared();
    container->Build();
    building = false;

    // Components attached from here on wake as they come.
    const size_t sleeping = components.size();
    awake = true;
    for (size_t i = 0; i < sleeping; ++i) Run(*components[i], &SceneComponent::Awake);
    container->Start();
    for (size_t i = 0; i < sleeping; ++i) Run(*components[i], &SceneComponent::Start);
}

void Scene::EndFrame() {
    AttachDeclared();
    for (const Node& node : std::exchange(doomed, {})) {
        bridge::Walk(bridge::ObjectOf(node), [this](QObject* object) {
            for (SceneComponent* component : std::vector(bridge::NodeOf(object).Link()->components)) Retire(*component);
            return true;
        });
        delete bridge::ObjectOf(node);
    }
    if (!std::exchange(anyRetired, false)) return;
    const auto gone =
        std::ranges::stable_partition(components, [](const auto& component) { return static_cast<bool>(*component); });
    const std::vector<std::unique_ptr<SceneComponent>> dying(std::move_iterator(gone.begin()),
                                                             std::move_iterator(gone.end()));
    components.erase(gone.begin(), gone.end());
}

QQmlComponent& Scene::ViewNamed(std::string_view type) {
    auto& view = views[std::string(type)];
    if (view) return *view;
    view = std::make_unique<QQmlComponent>(&qml);
    if (type.contains('{')) {
        view->setData("import QtQuick\nimport Letterfield\n" + bridge::ToQt(type).toUtf8(), QUrl("qrc:/Inline.qml"));
    } else {
        view->loadUrl(QUrl(bridge::ToQt(fmt::format("qrc:/qml/Letterfield/{}.qml", type))));
    }
    return *view;
}

QObject* Scene::Create(QQmlComponent& view, QQuickItem& parent) {
    ++creating;
    const Finally done([this] { --creating; });
    QObject* object = view.isReady()
                          ? view.beginCreate(view.creationContext() ? view.creationContext() : qml.rootContext())
                          : nullptr;
    if (!object) {
        Log::Error(view.errorString().toStdString());
        return nullptr;
    }
    object->setParent(&parent);
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(&parent);
    view.completeCreate();
    if (view.isError()) Log::Error(view.errorString().toStdString());
    return object;
}

void Scene::AttachDeclared() {
    while (!declared.empty() && creating == 0) {
        const Declaration next = declared.front();
        declared.pop_front();
        if (!next.object) continue;
        const Node node = bridge::NodeOf(next.object);
        if (const auto script = scripts.find(next.script.toStdString()); script != scripts.end()) {
            script->second(&node);
        } else {
            Log::Error("\"{}\" declares the script {}, which is not bound", node.Name(), next.script.toStdString());
        }
    }
}

SceneComponent& Scene::Attach(const Node& node, di::Consumer consumer, std::unique_ptr<SceneComponent> (*make)()) {
    if (node) {
        for (SceneComponent* present : node.Link()->components) {
            if (typeid(*present) == *consumer.type) return *present;
        }
    }
    std::unique_ptr<SceneComponent> made;
    {
        const di::Construction scope(container.get(), consumer);
        attaching = node;
        made = make();
    }
    SceneComponent& component = *components.emplace_back(std::move(made));
    if (!node) return component;
    node.Link()->components.push_back(&component);
    QObject::connect(bridge::ObjectOf(node), &QObject::destroyed, watcher.get(),
                     [this, &component] { Retire(component); });
    if (awake) {
        Run(component, &SceneComponent::Awake);
        Run(component, &SceneComponent::Start);
    }
    return component;
}

void Scene::Run(SceneComponent& component, void (SceneComponent::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Exception("{} of \"{}\" failed: {}", di::NameOf(typeid(component)), component.Name(), error.what());
    }
}

void Scene::Retire(SceneComponent& component) {
    anyRetired = true;
    if (component.lifetime.IsCancellationRequested()) return;
    component.lifetime.Cancel();
    component.Disposable.Dispose();
    if (awake) Run(component, &SceneComponent::OnDestroy);
}

std::vector<void*> Scene::Find(const di::Request& request) {
    std::vector<void*> found;
    if (request.id.empty()) {
        for (const auto& component : components) {
            void* offered = request.crossCast(component.get());
            if (offered && *component) found.push_back(offered);
        }
        return found;
    }
    for (QObject* object : ObjectsNamed(bridge::ToQt(request.id))) {
        const Node node = bridge::NodeOf(object);
        const auto& attached = node.Link()->components;
        const auto fitting = std::ranges::find_if(attached, request.crossCast);
        if (fitting != attached.end()) {
            found.push_back(request.crossCast(*fitting));
        } else if (request.fromItem) {
            auto& handle = node.Link()->handles[*request.type];
            if (!handle) handle = handles.emplace_back(request.fromItem(&node));
            found.push_back(handle.get());
        }
    }
    return found;
}

QList<QPointer<QObject>> Scene::ObjectsNamed(const QString& name) {
    const auto known = names.values(name);
    const bool stale = known.isEmpty() ? !building || names.isEmpty() : known.contains(nullptr);
    if (!stale) return {known.rbegin(), known.rend()};
    names.clear();
    bridge::Walk(root.get(), [this](QObject* object) {
        if (!object->objectName().isEmpty()) names.insert(object->objectName(), object);
        return true;
    });
    const auto fresh = names.values(name);
    return {fresh.rbegin(), fresh.rend()};
}

}  // namespace tessary
