#pragma once

#include <QtCore/QPointer>
#include <map>
#include <typeindex>

#include "platform/engine/qt_bridge.h"
#include "platform/reactive/sink.h"

namespace tessary {

struct OnDemandPart;

/// How to find a node of a part that is made on demand, and what it must be given each time it is made.
struct Deferred {
    OnDemandPart* part = nullptr;
    /// Its objectName, or the name that `Find` was given on `within`.
    std::string name;
    std::shared_ptr<NodeLink> within;
    /// The last value written to each property, in the order written, so that a part made again looks the same.
    std::vector<std::pair<std::string, Value>> written;
    std::map<std::string, std::weak_ptr<NodeLink>, std::less<>> children;
    /// The scripts that the current copy declares; they go with it.
    std::vector<SceneComponent*> declared;
    /// Told each time the node exists again.
    rx::Multicast made;
};

/// What all handles to one object share.
struct NodeLink {
    QPointer<QObject> object;
    std::vector<SceneComponent*> components;
    /// The typed handles that were injected.
    std::map<std::type_index, std::shared_ptr<void>> handles;
    bool interactable = true;
    /// Set for a node of a part made on demand: the link then outlives the objects it stands for.
    std::unique_ptr<Deferred> deferred;
};

namespace bridge {

/// The link of an object, if it has one.
std::shared_ptr<NodeLink> LinkOf(const QObject* object);
/// The object in the property of that name, else the nearest descendant with that `objectName`.
QObject* FindBelow(QObject* self, std::string_view name);
/// From now on `link` stands for `object`, taking over the components of a link made for it before.
void Bind(const std::shared_ptr<NodeLink>& link, QObject* object);

}  // namespace bridge

/// Makes the part that a deferred link belongs to, unless the scene is ending.
void MakeOnDemand(NodeLink& link);

}  // namespace tessary
