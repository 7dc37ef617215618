#pragma once

#include <optional>
#include <string>

#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "platform/tasks/task.h"

namespace tessary::framework {

/// How much advertising this phone can bear. Looked up once per version of the game; it outlives the scenes.
class DeviceCapability {
public:
    enum class Category { NoBanner = 0, Other = 1, Excluded = 9 };

    /// All callers share one look-up, which the token does not stop.
    Task<Category> GetDeviceCategory(const CancellationToken& token);
    /// The answer if it is already known in this run.
    std::optional<Category> GetDeviceCategorySync() const;
    std::string DeviceModel() const { return device->Model(); }

private:
    Task<Category> LookUp(CancellationToken token);

    Inject<IDevice> device;
    Inject<Settings> settings;
    std::optional<Task<Category>> lookup;
    CancellationTokenSource life{Lifetime::App};
};

}  // namespace tessary::framework
