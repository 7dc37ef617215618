/*
 * Runs one scene: creates its QML view, attaches C++ components to the view's nodes, answers
 * injections for them and tears everything down again. Load binds the scripts, builds the view,
 * then wakes and starts the components; EndFrame carries out the removals that were only marked
 * during the frame. Parts made on demand are reached through deferred links, which exist before
 * their objects: Make creates the objects, binds the links and replays the writes. One scene is
 * current at a time, and code that holds no scene goes through it.
 */
#include "platform/engine/internal/scene.h"

#include <QtCore/QCoreApplication>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlProperty>
#include <set>

#include "platform/container/checking.h"
#include "platform/engine/items/qml_types.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary {
namespace {

Scene* current = nullptr;

// The part lists the link weakly, so it lives only as long as somebody holds the returned pointer.
// Without `within` it is later looked up by object name in the whole part, otherwise below that
// parent.
std::shared_ptr<NodeLink> NewDeferred(OnDemandPart& part, std::string name, std::shared_ptr<NodeLink> within) {
    auto link = std::make_shared<NodeLink>();
    link->deferred = std::make_unique<Deferred>();
    link->deferred->part = &part;
    link->deferred->name = std::move(name);
    link->deferred->within = std::move(within);
    part.links.push_back(link);
    return link;
}

std::string ShortName(const std::type_info& type) {
    const std::string name = di::NameOf(type);
    // Searching back from the first '<' skips scopes inside template arguments: "a::B<c::D>" gives
    // "B<c::D>". Without a '<' the search starts at the end.
    const size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace

// The constructor is given no node and takes the one that Scene::Attach has noted just before
// calling `make`, so a component has to be made through it.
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

bool OnDemandPart::Holds(std::string_view id) const {
    if (!holder) return false;
    return std::ranges::any_of(names, [&](const std::string& text) {
        // A name with a slash at its end stands for a whole branch: "shop/" holds "shop/buy" and
        // "shop" but not "shopping".
        if (!text.ends_with('/')) return id == text;
        return id.starts_with(text) || id == std::string_view(text).substr(0, text.size() - 1);
    });
}

void MakeOnDemand(NodeLink& link) {
    if (current && link.deferred) current->Make(*link.deferred->part);
}

Scene::~Scene() {
    // Keeps Make from creating a part while components shut down.
    ending = true;
    container->Dispose();
    // By index, since a component's OnDestroy may attach another and so grow the vector.
    for (size_t i = 0; i < components.size(); ++i) Retire(*components[i]);
    CancelWaits(Lifetime::Scene);
    Tween::DropAll();
    FrameLoop::Current().SetTimeScale(1);

    // The watcher is the context of the destroyed connections, so without it deleting the root no
    // longer calls Retire. The components go after the view and the container.
    watcher.reset();
    root.reset();
    container.reset();
    components.clear();
    // A deferred link outlives its objects, and its stand-ins and the subscribers of its copies point back at it.
    for (const auto& part : parts) {
        for (const auto& weak : part->links) {
            if (const auto link = weak.lock()) {
                link->handles.clear();
                link->deferred->made = rx::Multicast();
                link->deferred->within.reset();
            }
        }
    }
    handles.clear();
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
    for (void* found : container->Find(di::Request::For<StandInType>({}, di::Need::All))) {
        const auto& standIn = *static_cast<StandInType*>(found);
        standIns[*standIn.Type] = standIn.Make;
    }

    root.reset(Create(ViewNamed(definition.View), canvas));
    if (!root) throw std::runtime_error("The scene's view did not load");
    // Gives the items their sizes before the components are made and read them.
    Node::ForceLayout();
    // While this is set and the index of names is filled, an unknown name does not make
    // ObjectsNamed walk the tree again.
    building = true;
    AttachDeclared();
    container->Build();
    building = false;

    // Components attached from here on wake as they come.
    const size_t sleeping = components.size();
    awake = true;
    // The count is from before the waking: a component attached in an Awake is woken and started
    // by Attach and must not run twice. These all get Awake before the first Start.
    for (size_t i = 0; i < sleeping; ++i) Run(*components[i], &SceneComponent::Awake);
    container->Start();
    for (size_t i = 0; i < sleeping; ++i) Run(*components[i], &SceneComponent::Start);
}

void Scene::EndFrame() {
    AttachDeclared();
    for (const auto& part : parts) {
        if (std::exchange(part->leaving, false)) LetGo(*part);
    }
    // The list is emptied before the loop, so a node doomed by an OnDestroy waits for the next
    // call.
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
    // The retired components are moved out and erased first and die at the end of the function, so
    // their destructors find the list already in order.
    const std::vector<std::unique_ptr<SceneComponent>> dying(std::move_iterator(gone.begin()),
                                                             std::move_iterator(gone.end()));
    components.erase(gone.begin(), gone.end());
}

QUrl Scene::ViewUrl(std::string_view type) {
    return QUrl(bridge::ToQt(fmt::format("qrc:/qml/Letterfield/{}.qml", type)));
}

QQmlComponent& Scene::ViewNamed(std::string_view type) {
    auto& view = views[std::string(type)];
    if (view) return *view;
    view = std::make_unique<QQmlComponent>(&qml);
    // A type holding a brace is QML source itself, not a file's name.
    if (type.contains('{')) {
        view->setData("import QtQuick\nimport Letterfield\n" + bridge::ToQt(type).toUtf8(), QUrl("qrc:/Inline.qml"));
    } else {
        view->loadUrl(ViewUrl(type));
    }
    return *view;
}

QObject* Scene::Create(QQmlComponent& view, QQuickItem& parent) {
    // Holds back AttachDeclared, so that scripts are attached once the outermost creation has
    // ended and not to half-made objects.
    ++creating;
    StageObject& stage = StageObject::Of(qml);
    stage.HoldPictures();
    const Finally done([this, &stage] {
        --creating;
        stage.ReleasePictures();
    });
    // beginCreate leaves the bindings and completion handlers for completeCreate below, so the
    // object already has its parent when they run. A component declared within a view needs its
    // own creation context to see that view's ids.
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
        // Copied and removed first, because attaching the script may declare more.
        const Declaration next = declared.front();
        declared.pop_front();
        if (!next.object) continue;
        const Node node = bridge::NodeOf(next.object);
        if (const auto script = scripts.find(next.script.toStdString()); script != scripts.end()) {
            declaring = true;
            const Finally declared([this] { declaring = false; });
            script->second(&node);
        } else {
            Log::Error("\"{}\" declares the script {}, which is not bound", node.Name(), next.script.toStdString());
        }
    }
}

SceneComponent& Scene::Attach(const Node& node, di::Consumer consumer, std::unique_ptr<SceneComponent> (*make)()) {
    if (node) {
        // A node carries one component of each exact type; asking again returns the one there.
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
    // What C++ attached to a deferred node outlives the copies of its screen; a declared script is part of one.
    if (node.Link()->deferred && declaring) node.Link()->deferred->declared.push_back(&component);
    if (!node.Link()->deferred || declaring) {
        // Catches objects deleted by other paths than EndFrame, such as by QML. A lasting
        // component of a deferred node is left out, since its object may come and go.
        QObject::connect(bridge::ObjectOf(node), &QObject::destroyed, watcher.get(),
                         [this, &component] { Retire(component); });
    }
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
    // EndFrame and the destroyed signal can both come here, so the rest runs once.
    if (component.lifetime.IsCancellationRequested()) return;
    component.lifetime.Cancel();
    component.Disposable.Dispose();
    // Before Load reaches the waking, no component has had its Awake, so OnDestroy is not owed.
    if (awake) Run(component, &SceneComponent::OnDestroy);
}

std::vector<void*> Scene::Find(const di::Request& request) {
    std::vector<void*> found;
    if (!request.id.empty()) {
        bool held = false;
        for (const auto& part : parts) {
            if (!part->Holds(request.id)) continue;
            held = true;
            // The start only checks that somebody holds the id. What the part holds is made at its first use,
            // or when a test makes every part.
            if (di::Checking() && !part->made) {
                // Noted once per request, for MakeEveryPart to ask again. The part's address only
                // marks the id as held and is no object of the requested type.
                if (found.empty()) probed.push_back(request);
                found.push_back(part.get());
            } else {
                const Node node = NamedOnDemand(*part, request.id);
                if (void* offered = node ? ComponentOnDemand(node, request, true) : nullptr) found.push_back(offered);
            }
            // Several screens may share an id that is injected as all of its kind (a close button).
            if (request.need != di::Need::All) break;
        }
        // Even when empty: an id of a part is not looked up in the rest of the view.
        if (held) return found;
    }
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
    // A known name is stale if one of its objects has been deleted. An unknown one is stale too,
    // as the view may have grown, except while the scene is being built with a filled index.
    const bool stale = known.isEmpty() ? !building || names.isEmpty() : known.contains(nullptr);
    // `values` lists the latest insertion first, so it is reversed into the order of the walk.
    if (!stale) return {known.rbegin(), known.rend()};
    names.clear();
    bridge::Walk(root.get(), [this](QObject* object) {
        if (!object->objectName().isEmpty()) names.insert(object->objectName(), object);
        return true;
    });
    const auto fresh = names.values(name);
    return {fresh.rbegin(), fresh.rend()};
}

void Scene::Offer(OnDemandItem& item) {
    item.part = parts.emplace_back(std::make_unique<OnDemandPart>()).get();
    item.part->holder = &item;
    for (const QString& name : item.names) item.part->names.push_back(name.toStdString());
}

Node Scene::NamedOnDemand(OnDemandPart& part, const std::string& id) {
    auto& slot = part.named[id];
    if (auto known = slot.lock()) return Node(known);
    auto link = NewDeferred(part, id, nullptr);
    slot = link;
    if (part.made) Resolve(link);
    return Node(link);
}

Node Scene::ChildOnDemand(const std::shared_ptr<NodeLink>& parent, std::string_view name, bool required) {
    auto& slot = parent->deferred->children[std::string(name)];
    if (auto known = slot.lock()) return Node(known);
    auto link = NewDeferred(*parent->deferred->part, std::string(name), parent);
    slot = link;
    if (parent->deferred->part->made) {
        Resolve(link, required);
        // Once the part is made, a child that does not exist gives an empty node; before that, the
        // name cannot be checked and a deferred node is returned.
        if (!link->object) return {};
    }
    return Node(link);
}

void* Scene::ComponentOnDemand(const Node& node, const di::Request& request, bool lasting) {
    NodeLink& link = *node.Link();
    const auto attached = [&](bool onlyLasting) -> void* {
        for (SceneComponent* component : link.components) {
            if (onlyLasting && std::ranges::count(link.deferred->declared, component)) continue;
            if (void* offered = request.crossCast(component)) return offered;
        }
        return nullptr;
    };
    // What an injection keeps must outlive the copy; a look-up of the moment wants the copy's own script.
    if (!lasting && link.object) {
        if (void* offered = attached(false)) return offered;
    }
    const auto cached = link.handles.find(*request.type);
    if (cached != link.handles.end()) return cached->second.get();
    // Skips the scripts declared by the copy, which would die with it.
    if (void* offered = attached(true)) return offered;
    if (request.fromItem) return (link.handles[*request.type] = handles.emplace_back(request.fromItem(&node))).get();
    if (const auto standIn = standIns.find(*request.type); standIn != standIns.end())
        return (link.handles[*request.type] = handles.emplace_back(standIn->second(node))).get();
    // Only the screen itself can say what else it offers.
    Make(*link.deferred->part);
    AttachDeclared();
    return attached(false);
}

void Scene::Make(OnDemandPart& part) {
    // Wanted again before the end of the frame, it stays.
    part.leaving = false;
    // `making` stops a second creation when the view's own objects ask for the part while it is
    // being made.
    if (part.made || part.making || ending || !part.holder) return;
    const QString& named = part.holder->view;
    QQmlComponent* view = named.isEmpty() ? part.holder->content : &ViewNamed(named.toStdString());
    if (!view) return;
    part.making = true;
    // Through the writes too, which fill its lists.
    StageObject& stage = StageObject::Of(qml);
    stage.HoldPictures();
    const Finally done([&] {
        part.making = false;
        stage.ReleasePictures();
    });
    part.made = Create(*view, *part.holder);
    if (!part.made) return;
    // The links were asked for parents first, so each finds its parent's object bound.
    std::vector<std::shared_ptr<NodeLink>> links;
    // Owning copies keep the links alive through the steps below, in which links may be added to
    // the part or dropped by their holders.
    for (const auto& weak : part.links) {
        if (auto link = weak.lock()) links.push_back(std::move(link));
    }
    std::erase_if(part.links, [](const auto& weak) { return weak.expired(); });
    for (const auto& link : links) Resolve(link);
    for (const auto& link : links) {
        // The writes come after the links are bound and before the scripts attach, so a script
        // finds the values already set. Subscribers hear of it last.
        for (const auto& [property, value] : link->deferred->written) {
            if (link->object) QQmlProperty::write(link->object, bridge::ToQt(property), bridge::ToVariant(value));
        }
    }
    AttachDeclared();
    const Unit made;
    for (const auto& link : links) {
        if (link->object) link->deferred->made.Next(&made);
    }
}

void Scene::Resolve(const std::shared_ptr<NodeLink>& link, bool required) {
    const Deferred& deferred = *link->deferred;
    QObject* found = nullptr;
    if (!deferred.within) {
        const QString wanted = bridge::ToQt(deferred.name);
        bridge::Walk(deferred.part->made, [&](QObject* object) {
            if (object->objectName() == wanted) found = object;
            return !found;
        });
        if (!found) Log::Error("The screen made on demand for \"{}\" does not hold it", deferred.name);
    } else if (QObject* parent = deferred.within->object) {
        found = bridge::FindBelow(parent, deferred.name);
        if (!found && required)
            Log::Error("{} \"{}\" has no part \"{}\"", parent->metaObject()->className(),
                       parent->objectName().toStdString(), deferred.name);
    }
    if (found) bridge::Bind(link, found);
}

void Scene::Unload(OnDemandPart& part) {
    // Only a mark: EndFrame deletes the objects, and a Make before then takes it back.
    if (part.made) part.leaving = true;
}

void Scene::LetGo(OnDemandPart& part) {
    QObject* made = part.made;
    if (!made) return;
    // As `Node::Destroy` does, components hear of it while their objects are whole.
    bridge::Walk(made, [this](QObject* object) {
        const auto link = bridge::LinkOf(object);
        if (!link) return true;
        if (!link->deferred) {
            for (SceneComponent* component : std::vector(link->components)) Retire(*component);
        } else {
            // Declared scripts belong to this copy; C++ components on the link stay for the next
            // one.
            for (SceneComponent* component : std::exchange(link->deferred->declared, {})) {
                Retire(*component);
                // Taken off the link at once, as EndFrame will destroy the component.
                std::erase(link->components, component);
            }
        }
        return true;
    });
    names.clear();
    delete made;
}

void Scene::MakeEveryPart() {
    // By index, since making a part may offer further parts.
    for (size_t i = 0; i < parts.size(); ++i) Make(*parts[i]);
    AttachDeclared();
    std::set<std::string> problems;
    // With the parts made, Find now looks for the real object. The set reports a problem shared by
    // several requests once.
    for (const di::Request& request : std::exchange(probed, {})) {
        try {
            container->Find(request);
        } catch (const std::exception& problem) {
            problems.insert(problem.what());
        }
    }
    for (const std::string& problem : problems) Log::Error("{}", problem);
}

}  // namespace tessary
