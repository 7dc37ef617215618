#pragma once

#include <QtCore/QPointer>
#include <map>
#include <typeindex>

#include "platform/engine/qt_bridge.h"

namespace tessary {

/// What all handles to one object share.
struct NodeLink {
    QPointer<QObject> object;
    std::vector<SceneComponent*> components;
    /// The typed handles that were injected.
    std::map<std::type_index, std::shared_ptr<void>> handles;
    bool interactable = true;
};

}  // namespace tessary
