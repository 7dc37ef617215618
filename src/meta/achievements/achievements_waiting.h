#pragma once

#include "platform/reactive/observable.h"

namespace tessary::meta {

/// How many achievements wait to be collected: the current number at once, then every change.
struct IAchievementsWaitingToBeCollectedStream : IObservable<int> {};

}  // namespace tessary::meta
