#pragma once

#include "platform/reactive/observable.h"

namespace tessary::framework {

/// Each press of the device's back key, whatever is on screen. Screens listen to `menus::IWantToBackStream`.
struct INativeBackStream : IObservable<Unit> {};

}  // namespace tessary::framework
