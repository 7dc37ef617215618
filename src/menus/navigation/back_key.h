#pragma once

#include "platform/reactive/observable.h"

namespace tessary::menus {

/// One value per press of the device's back key, and none while an ad plays. Each screen adds its own conditions.
struct IWantToBackStream : IObservable<Unit> {};

}  // namespace tessary::menus
