#pragma once

#include <cstdint>
#include <string>

#include "framework/core/optional.h"
#include "platform/container/container.h"
#include "platform/json/json.h"

namespace tessary::framework {

/// The answer of the world-time service, under its own field names.
struct InternetDateModel {
    std::string abbreviation;
    std::string client_ip;
    std::string datetime;
    int day_of_week = 0;
    int day_of_year = 0;
    std::string timezone;
    int64_t unixtime = 0;
    std::string utc_datetime;
    std::string utc_offset;
    int week_number = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

/// One value per subscriber for each `Ask`: empty without a network. A failed request ends the stream with its error.
struct IInternetDateTimeStream : IObservable<Optional<InternetDateModel>> {};

class IAskInternetDateTime {
public:
    virtual ~IAskInternetDateTime() = default;
    virtual void Ask() = 0;
};

/// For a feature that cannot trust the device's clock; none installs it at present. The host is the setting
/// "time.host".
struct DateInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::framework
