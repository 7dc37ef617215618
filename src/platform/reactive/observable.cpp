/*
 * Builds the timer streams on rx::Tick, which emits from the frame loop's Update phase.
 */
#include "platform/reactive/observable.h"

namespace tessary {

Observable<> Interval(double seconds, TimeMode mode) {
    // Static, because the ticks use its address long after this returns.
    static constexpr Unit unit;
    return Observable<>(rx::Tick(seconds, seconds, mode, &unit));
}

Observable<> After(double seconds, TimeMode mode) {
    return Interval(seconds, mode).First();
}

Observable<> EveryUpdate() {
    return Interval(0);
}

}  // namespace tessary
