#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "batch_generated.h"

// The object form of a batch. flatc's own cannot tell an empty text or list from a missing one, and the collector does.
// The generated header is heavy: only the logger and its batch store include this.
namespace tessary::analytics {

namespace Data = Orvane::Analytics::Data;
namespace Events = Data::Events;
namespace UserProperties = Data::UserProperties;

using Builder = flatbuffers::FlatBufferBuilder;

/// One table of the schema with its values, which writes itself each time its batch is packed.
template <class Table>
using Record = std::function<flatbuffers::Offset<Table>(Builder&)>;

template <class Table>
using Records = std::vector<Record<Table>>;

/// For a text, list or table that is left out.
inline constexpr flatbuffers::uoffset_t Absent = 0;

template <class Scalar>
    requires std::is_scalar_v<Scalar>
Scalar Pack(Builder&, Scalar value) {
    return value;
}

inline auto Pack(Builder& builder, const std::string& text) {
    return builder.CreateString(text);
}

template <class Table>
auto Pack(Builder& builder, const Record<Table>& record) {
    return record(builder);
}

template <class Table>
auto Pack(Builder& builder, const Records<Table>& records) {
    std::vector<flatbuffers::Offset<Table>> offsets;
    for (const Record<Table>& record : records) offsets.push_back(record(builder));
    return builder.CreateVector(offsets);
}

template <class Field>
auto Pack(Builder& builder, const std::optional<Field>& field) {
    return field ? Pack(builder, *field) : Absent;
}

/// Writes a table through its generated Create function, which takes the fields in slot order.
template <class Table, class... Slot, class... Field>
flatbuffers::Offset<Table> PackTable(Builder& builder, flatbuffers::Offset<Table> (*create)(Builder&, Slot...),
                                     const Field&... fields) {
    // Braces, because they are evaluated in order: the same batch then always gives the same bytes.
    const std::tuple<Slot...> slots{Pack(builder, fields)...};
    return std::apply([&](auto... slot) { return create(builder, slot...); }, slots);
}

template <class Table, class... Slot, class... Field>
Record<Table> MakeRecord(flatbuffers::Offset<Table> (*create)(Builder&, Slot...), Field... fields) {
    return [create, ... fields = std::move(fields)](Builder& builder) { return PackTable(builder, create, fields...); };
}

/// A list of a batch, which is missing until it gets its first record.
template <class Table>
using BatchList = std::optional<Records<Table>>;

template <class Table>
void Append(BatchList<Table>& list, Record<Table> record) {
    (list ? *list : list.emplace()).push_back(std::move(record));
}

/// What differs from one batch to the next. The schema has nine more kinds of event, which this game never logs.
struct BatchT {
    uint64_t BatchIndex = 0;
    int64_t CreationTs = 0;
    BatchList<analytics::UserProperties::UserProperty> UserProperties;
    BatchList<analytics::UserProperties::UserPropertyChange> UserPropertyChanged;

    BatchList<Events::CustomEvent> CustomEvents;
    BatchList<Events::AdvertisementDisplayEvent> AdvertisementDisplays;
    BatchList<Events::AdvertisementRevenueEvent> AdvertisementRevenues;
    BatchList<Events::AdvertisementOpportunityMissedEvent> AdvertisementOpportunityMissed;
    BatchList<Events::GameStartedEvent> GameStarteds;
    BatchList<Events::GameEndedEvent> GameEndeds;
    BatchList<Events::UserPlayEvent> UserPlays;
    BatchList<Events::VirtualCurrencyEvent> VirtualCurrencies;
    BatchList<Events::InAppEvent> InApps;
    BatchList<Events::UserActivityEvent> UserActivities;
    BatchList<Events::CollectionUnitEvent> CollectionUnits;
    BatchList<Events::SoftCurrencyEvent> SoftCurrencies;
};

}  // namespace tessary::analytics
