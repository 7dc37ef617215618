#pragma once

#include <string>

#include "platform/text/date_time.h"

namespace tessary::framework {

class ILocalizationTimerService {
public:
    virtual ~ILocalizationTimerService() = default;

    /// "1d 02h": from the largest unit that is not zero, at least `minimumNumberOfData` units counting up from the
    /// seconds, and at most `maximumNumberOfData`.
    virtual std::string GetTimer(TimeSpan timeSpan, bool useLetters, bool forceTwoDigits, int minimumNumberOfData,
                                 int maximumNumberOfData) const = 0;
    /// The time left until a local date.
    virtual std::string GetTimer(DateTime dateTime, bool useLetters, bool forceTwoDigits, int minimumNumberOfData,
                                 int maximumNumberOfData) const = 0;
};

}  // namespace tessary::framework
