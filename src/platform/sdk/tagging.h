#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/dependency_status.h"
#include "platform/tasks/task.h"

namespace tessary {

struct TagParameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

/// The outside analytics SDK. It takes calls before its dependencies have been checked.
class ITaggingSdk {
public:
    virtual ~ITaggingSdk() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies(CancellationToken token) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<TagParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// The handler may be called on any thread, and with an empty token. Disposing the result removes it.
    [[nodiscard]] virtual Subscription AddPushTokenHandler(std::function<void(std::string token)> handler) = 0;
};

}  // namespace tessary
