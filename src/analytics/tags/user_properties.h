#pragma once

#include <string>

namespace tessary::analytics {

/// What the tagging SDK knows about the player.
class IUserProperties {
public:
    virtual ~IUserProperties() = default;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace tessary::analytics
