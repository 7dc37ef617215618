#pragma once

#include <string>

#include "platform/engine/scene_component.h"
#include "platform/engine/services.h"

namespace tessary::leaderboard {

/// The QML `ProfilePicture`.
class ProfilePictureContainerExposer : public SceneComponent {
public:
    /// The id may come from another player: anything but one of our avatars is logged and shows the fallback.
    void SetImage(const std::string& avatarId) const;
    void SetFallback() const { Show(""); }
    /// A spinner, until one of the above.
    void SetLoading() const { Set("loaded", false); }

private:
    void Show(const std::string& avatarId) const;

    Inject<IAssets> assets;
};

}  // namespace tessary::leaderboard
