#pragma once

#include <string>

#include "platform/reactive/observable.h"

namespace tessary::meta {

/// Drives the QML `AvatarList`: a block for each open category, with a tile for each avatar.
class ICollectionAvatarController {
public:
    virtual ~ICollectionAvatarController() = default;

    virtual void Open() = 0;
    /// Empties the list too, so the next opening needs a refresh.
    virtual void Close() = 0;
    virtual void RefreshCollectionVisualState() = 0;
    virtual void SetSelectedId(const std::string& userPictureId) = 0;
    /// The id of each tapped avatar. Only those that are complete and not selected take taps.
    virtual Observable<std::string> OnAvatarChosen() const = 0;
};

}  // namespace tessary::meta
