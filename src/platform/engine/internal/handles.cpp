/*
 * Switches input and visibility for groups, and makes copies of QML components through the current
 * scene. Whether a group is interactable is kept in the link, so all handles to one object agree
 * on it.
 */
#include "platform/engine/handles.h"

#include <QtQml/QQmlComponent>

#include "platform/engine/internal/bridge.h"
#include "platform/engine/internal/scene.h"
#include "platform/engine/overlay.h"

namespace tessary {

void Group::SetInteractable(bool interactable) const {
    if (*this) Link()->interactable = interactable;
}

bool Group::IsInteractable() const {
    return *this && Link()->interactable;
}

void Group::SetInput(bool on) const {
    SetInteractable(on);
    SetBlocksRaycasts(on);
}

void Group::SetAlphaInteractableBlockRaycast(bool on) const {
    SetAlpha(on ? 1 : 0);
    SetInput(on);
}

Template Template::Named(std::string_view type) {
    return bridge::NodeOf(&Scene::Current().ViewNamed(type));
}

Node Template::Instantiate(const Node& parent) const {
    auto* component = bridge::As<QQmlComponent>(*this);
    // Gives an empty node if this handle holds no component or the parent is not an item.
    if (!component || !bridge::As(parent)) return {};
    const Node copy = bridge::NodeOf(Scene::Current().Create(*component, *bridge::As(parent)));
    // Attaches the scripts that the copy declares before the caller gets hold of it.
    Scene::Current().AttachDeclared();
    return copy;
}

Node InstantiateOverlay(std::string_view type) {
    constexpr double aboveEverything = 32767;
    const Node overlay = Template::Named(type).Instantiate(bridge::NodeOf(Scene::Current().Root()));
    overlay.SetOrder(aboveEverything);
    return overlay;
}

}  // namespace tessary
