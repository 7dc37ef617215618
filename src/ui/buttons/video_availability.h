#pragma once

namespace tessary::ui {

/// Bound as a property, which every `AdButton` follows.
struct VideoAvailability {
    bool Available = true;

    bool operator==(const VideoAvailability&) const = default;
};

}  // namespace tessary::ui
