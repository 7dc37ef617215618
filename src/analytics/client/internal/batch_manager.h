#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/client/internal/preferences.h"
#include "analytics/client/internal/records.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"

namespace tessary::analytics {

struct UserProperty {
    /// `createValue` is the generated Create function of the kind's value table.
    template <class Create, class T>
    UserProperty(UserProperties::UserPropertyType kind, Create createValue, const T& value)
        : Kind(kind), Value(value), Packed(Wrap(kind, [record = MakeRecord(createValue, value)](Builder& builder) {
              return record(builder).Union();
          })) {}

    UserProperties::UserPropertyType Kind;
    std::variant<std::string, int32_t, int64_t, UserProperties::StopPubType> Value;
    Record<UserProperties::UserProperty> Packed;

private:
    static Record<UserProperties::UserProperty> Wrap(UserProperties::UserPropertyType kind, Record<void> value);
};

struct PackedBatch {
    std::string Bytes;
    uint64_t Index = 0;
    /// These bytes are its last, and the next batch has begun.
    bool IsClosed = false;
};

/// The batch being filled, and the user properties that every batch starts with. Main thread only.
class BatchManager {
public:
    explicit BatchManager(Preferences& preferences) : preferences(preferences) {}

    /// Takes the device's measure and starts the first batch. The index file must have been read.
    void CreateBatch(std::vector<UserProperty> userProperties);

    template <class Table>
    void AddEvent(BatchList<Table> BatchT::* list, Record<Table> event) {
        Append(batch.*list, std::move(event));
        hasEvents = DirtyWithFile = true;
    }
    void AddUserProperty(const UserProperty& property);

    /// Packs the batch, and closes it when asked to or when it has grown too large. Nothing while it has no event.
    std::optional<PackedBatch> PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext);

    /// The batch has changed since it was last packed, or that write failed.
    bool DirtyWithFile = false;
    bool DiskErrorReported = false;

private:
    static constexpr size_t BuilderCapacity = 20480;

    void CreateNewBatch();
    std::string GetBatch();
    std::string GetDevicePseudoId() const;
    Record<Data::DeviceInfo> CreateDeviceInfo() const;
    Record<Data::DeviceStatus> GetDeviceStatus() const;

    Inject<IDevice> device;
    Inject<IAppMonitoring> monitoring;
    Inject<IClock> clock;
    Preferences& preferences;

    BatchT batch;
    bool hasEvents = false;
    std::vector<UserProperty> runtimeUserProperties;
    std::string pseudoId;
    Record<Data::DeviceInfo> deviceInfo;
    std::optional<uint64_t> deviceAvailableBytes;
    Builder fbb{BuilderCapacity};
};

}  // namespace tessary::analytics
