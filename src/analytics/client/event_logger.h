#pragma once

#include <string>
#include <vector>

namespace tessary::analytics {

struct NameValue {
    std::string Name;
    std::string Value;
};

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void UserPlay(const std::string& levelId, int levelIndex, const std::string& latticeType,
                          const std::string& moveStatus, const std::string& actionData,
                          const std::vector<NameValue>& parameters) = 0;
};

}  // namespace tessary::analytics
