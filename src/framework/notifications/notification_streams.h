#pragma once

#include "platform/reactive/observable.h"

namespace tessary::framework {

/// The player leaves the app with notifications switched on.
struct IWantToScheduleNofiticationStream : IObservable<Unit> {};

/// The player is back: the game has loaded, or has the focus again.
struct IWantToCancelNofiticationStream : IObservable<Unit> {};

}  // namespace tessary::framework
