#pragma once

#include "platform/finally.h"
#include "platform/tasks/waits.h"

namespace tessary::backend {

/// Lets one operation run at a time. Only its holder clears it, so a waiter that is cancelled disturbs nobody:
///
///     co_await flag.WaitUntilClear(token);
///     const auto held = flag.Hold();
class BusyFlag {
public:
    bool IsSet() const { return isSet; }

    Task<> WaitUntilClear(const CancellationToken& token) const {
        return isSet ? WaitWhile([this] { return isSet; }, token) : Task<>();
    }

    auto Hold() {
        isSet = true;
        return Finally([this] { isSet = false; });
    }

private:
    bool isSet = false;
};

}  // namespace tessary::backend
