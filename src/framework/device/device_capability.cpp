/*
 * Finds the category of this phone in a bundled list and remembers it in the preferences for the
 * current application version. The first caller starts the look-up and later callers wait on the
 * same task. A stored answer is used while the version matches; otherwise a worker reads and
 * searches the list, and the outcome is stored for later starts.
 */
#include "framework/device/device_capability.h"

#include "framework/core/result.h"
#include "framework/device/device_list.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/waits.h"

namespace tessary::framework {
namespace {

constexpr std::string_view DeviceCapabilityVersionKey = "orvane.performance.dv";
constexpr std::string_view DeviceCapabilityResultKey = "orvane.performance.dl";

DeviceCapability::Category StoredCategory() {
    using Category = DeviceCapability::Category;
    return Category{PreferenceStore::GetInt(DeviceCapabilityResultKey, std::to_underlying(Category::Other))};
}

}  // namespace

Task<DeviceCapability::Category> DeviceCapability::GetDeviceCategory(const CancellationToken& token) {
    // The look-up runs under the object's own token; the caller's token ends only that caller's
    // wait.
    if (!lookup) lookup = LookUp(life.Token());
    return lookup->WithCancellation(token);
}

std::optional<DeviceCapability::Category> DeviceCapability::GetDeviceCategorySync() const {
    if (!lookup || !lookup->IsSucceeded()) return std::nullopt;
    return lookup->Result();
}

Task<DeviceCapability::Category> DeviceCapability::LookUp(CancellationToken token) {
    const std::string version = device->ApplicationVersion();
    if (PreferenceStore::HasKey(DeviceCapabilityVersionKey) &&
        PreferenceStore::GetString(DeviceCapabilityVersionKey) == version) {
        co_return StoredCategory();
    }
    // Both keys go before the search, so a category from an earlier version cannot be read back
    // when the new list has no match.
    PreferenceStore::DeleteKey(DeviceCapabilityVersionKey);
    PreferenceStore::DeleteKey(DeviceCapabilityResultKey);

    // Path and model are copied into the closure, so the worker doesn't touch the settings or the
    // device.
    auto search = [path = (settings->AssetsFolder / DeviceList::FileName).string(), model = DeviceModel()] {
        return Attempt([&] { return DeviceList::Find(ReadFile(path), model); });
    };
    const auto found = (co_await RunOnWorker(std::move(search), token)).LogIfException();
    // An unreadable list is tried again at the next start; a damaged one would only fail the same way.
    if (found.IsErr() && found.UnsafeGetErr().Is<FileException>()) co_return Category::Other;

    // With no match nothing is stored here, and StoredCategory falls back to Other. The version is
    // written last because its presence marks the look-up as finished.
    if (found.IsOk() && found.UnsafeUnwrap()) PreferenceStore::SetInt(DeviceCapabilityResultKey, *found.UnsafeUnwrap());
    PrefsHelper::SetAndSaveString(DeviceCapabilityVersionKey, version);
    co_return StoredCategory();
}

}  // namespace tessary::framework
