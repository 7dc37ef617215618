#pragma once

#include "platform/reactive/observable.h"

namespace tessary::framework {

enum class VibrationType {
    Unknown = 0,
    HapticFailureVibration = 1,
    HapticSelectionVibration = 2,
    HapticSuccessVibration = 3,
    HapticWarningVibration = 4,
    SimpleLightVibration = 5,
    SimpleMediumVibration = 6,
    SimpleHeavyVibration = 7,
};

/// Emits the requests that the player's vibrations setting lets through.
class IVibrationStream : public IObservable<Unit> {
public:
    virtual void Vibrate() = 0;
};

struct ISimpleLightVibrationStream : IVibrationStream {};
struct ISimpleMediumVibrationStream : IVibrationStream {};
struct ISimpleHeavyVibrationStream : IVibrationStream {};
struct IHapticSelectionVibrationStream : IVibrationStream {};
struct IHapticSuccessVibrationStream : IVibrationStream {};
struct IHapticWarningVibrationStream : IVibrationStream {};
struct IHapticFailureVibrationStream : IVibrationStream {};

/// For callers whose kind is data, such as a button.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    /// `Unknown` plays nothing; a value that is no VibrationType throws std::out_of_range.
    virtual void Vibrate(VibrationType type) = 0;
};

}  // namespace tessary::framework
