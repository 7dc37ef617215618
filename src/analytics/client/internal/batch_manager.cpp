/*
 * Collects events and user property changes in the open batch and packs them into a FlatBuffers
 * buffer. CreateBatch has to run first, because it takes the device info and pseudo id that go
 * into every packed buffer. Packing covers the whole batch and not just what is new, so a later
 * save can replace an earlier one of the same index. Closing a batch moves the current index in
 * the preferences and begins an empty batch that starts from the latest user properties.
 */
#include "analytics/client/internal/batch_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "analytics/client/internal/time_helper.h"
#include "framework/device/storage_helper.h"

namespace tessary::analytics {
namespace {

/// Many phones report this same identifier, so it tells none of them apart.
bool IsBlacklisted(const std::string& deviceId) {
    return deviceId == "cd9e459ea708a948d5c2f5a6ca8838cf";
}

Data::NetworkReachability Convert(NetworkReachability reachability) {
    using enum Data::NetworkReachability;
    // The values are matched by name, so the two enums need not agree on their numbers.
    switch (reachability) {
        case NetworkReachability::NotReachable: return NotReachable;
        case NetworkReachability::ReachableViaCarrierDataNetwork: return ReachableViaCarrierDataNetwork;
        case NetworkReachability::ReachableViaLocalAreaNetwork: return ReachableViaLocalAreaNetwork;
    }
    throw std::out_of_range("reachability");
}

}  // namespace

// Each kind has its own field for the value, at slot kind + 1, so the slot is computed here
// instead of calling a setter per kind. Kind 3 goes to slot 4, which FieldIndexToOffset turns into
// vtable offset 12.
Record<UserProperties::UserProperty> UserProperty::Wrap(UserProperties::UserPropertyType kind, Record<void> value) {
    return [kind, value = std::move(value)](Builder& builder) {
        // The value table has to be finished before the property's builder starts its own, because
        // FlatBuffers cannot build one table inside another.
        const auto valueTable = value(builder);
        const auto valueSlot = static_cast<flatbuffers::voffset_t>(std::to_underlying(kind) + 1);
        UserProperties::UserPropertyBuilder property(builder);
        builder.AddOffset(flatbuffers::FieldIndexToOffset(valueSlot), valueTable);
        property.add_type(kind);
        return property.Finish();
    };
}

void BatchManager::CreateBatch(std::vector<UserProperty> userProperties) {
    deviceInfo = CreateDeviceInfo();
    pseudoId = GetDevicePseudoId();
    // Measured once, so later batches repeat this figure, while the reachability is asked again at
    // each packing.
    deviceAvailableBytes = framework::StorageHelper::AvailableBytesInPersistentDataPath();
    // These have to be in place before CreateNewBatch, which copies them into the batch.
    runtimeUserProperties = std::move(userProperties);
    CreateNewBatch();
}

void BatchManager::CreateNewBatch() {
    batch = {.BatchIndex = preferences.CurrentBatchIndex(), .CreationTs = TimeHelper::GetTs(*clock)};
    for (const UserProperty& property : runtimeUserProperties) Append(batch.UserProperties, property.Packed);
    // The properties do not count as events, so a batch that holds nothing else is not packed.
    hasEvents = false;
}

// Compares with the last value of the same kind. With 100 coins known, setting 100 returns early,
// while 80 replaces the entry and appends a change with its time. The open batch keeps the
// properties it started with, and the next one starts with 80.
void BatchManager::AddUserProperty(const UserProperty& property) {
    const auto known = std::ranges::find(runtimeUserProperties, property.Kind, &UserProperty::Kind);
    if (known == runtimeUserProperties.end()) {
        runtimeUserProperties.push_back(property);
    } else if (known->Value != property.Value) {
        *known = property;
    } else {
        return;
    }
    Append(batch.UserPropertyChanged,
           MakeRecord(UserProperties::CreateUserPropertyChange, property.Packed, TimeHelper::GetTs(*clock)));
    DirtyWithFile = true;
}

std::optional<PackedBatch> BatchManager::PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext) {
    // Holds even when `createNext` is set: the batch stays open under the same index.
    if (!hasEvents) return std::nullopt;

    PackedBatch packed{.Bytes = GetBatch(), .Index = batch.BatchIndex, .IsClosed = createNext};
    // Now, and not after the write, which would forget the events that come in between.
    DirtyWithFile = false;
    // The size is that of the uncompressed bytes. With a limit of 3072, a batch of 3072 bytes
    // stays open and one of 3073 is closed.
    if (!createNext && packed.Bytes.size() > maxSizeToCreateNext) {
        monitoring->LogBreadcrumb(fmt::format("[C] Size limit Next {}", packed.Index));
        packed.IsClosed = true;
    }
    if (packed.IsClosed) {
        // The index has to move first, because CreateNewBatch reads it back: batch 12 closes, the
        // preferences go to 13, and the new batch is 13.
        preferences.SetCurrentBatchIndex(packed.Index + 1);
        CreateNewBatch();
    }
    return packed;
}

std::string BatchManager::GetBatch() {
    // The builder is reused for every packing, so the result is returned as a copy that the next
    // Clear cannot touch.
    fbb.Clear();
    // clang-format off
    fbb.Finish(PackTable(fbb, Data::CreateBatch,
        device->ApplicationIdentifier(), device->ApplicationVersion(), pseudoId, batch.BatchIndex,
        batch.UserProperties, batch.UserPropertyChanged,
        batch.CustomEvents, batch.AdvertisementDisplays, batch.AdvertisementRevenues,
        batch.AdvertisementOpportunityMissed, /*waterfall_infos=*/Absent, /*att_responses=*/Absent,
        batch.GameStarteds, batch.GameEndeds, batch.UserPlays, /*grid_generateds=*/Absent,
        /*achievement_unlocks=*/Absent, batch.VirtualCurrencies, batch.InApps, /*logins=*/Absent,
        /*load_games=*/Absent, /*frame_paces=*/Absent, /*low_memory_warnings=*/Absent, batch.UserActivities,
        batch.CollectionUnits, /*collection_transitions=*/Absent, batch.SoftCurrencies,
        batch.CreationTs, /*save_ts=*/TimeHelper::GetTs(*clock), deviceInfo, GetDeviceStatus()));
    // clang-format on
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

std::string BatchManager::GetDevicePseudoId() const {
    const std::string deviceId = device->UniqueIdentifier();
    return IsBlacklisted(deviceId) ? "FB-" + preferences.Guid() : deviceId;
}

Record<Data::DeviceInfo> BatchManager::CreateDeviceInfo() const {
    monitoring->Start();
    return MakeRecord(Data::CreateDeviceInfo, device->Model(), device->OperatingSystem(), device->PlatformName(),
                      /*store=*/Absent, device->SystemMemoryMegabytes(), monitoring->DeviceId());
}

// An unknown amount of free space is sent as 0 with a false flag, which tells it from a disk that
// really has 0 bytes left.
Record<Data::DeviceStatus> BatchManager::GetDeviceStatus() const {
    return MakeRecord(Data::CreateDeviceStatus, deviceAvailableBytes.value_or(0), deviceAvailableBytes.has_value(),
                      DiskErrorReported, Convert(device->Reachability()), preferences.OldestBatchIndex(),
                      preferences.CurrentBatchIndex());
}

}  // namespace tessary::analytics
