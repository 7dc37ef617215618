#pragma once

#include <string>

#include "platform/reactive/subject.h"

namespace tessary::levels {

struct UserAccount {
    std::string UserId;
    bool operator==(const UserAccount&) const = default;
};

struct MusicToggled {
    bool Toggled = false;
    bool operator==(const MusicToggled&) const = default;
};

struct SoundEffectsToggled {
    bool Toggled = false;
    bool operator==(const SoundEffectsToggled&) const = default;
};

struct VibrationsToggled {
    bool Toggled = false;
    bool operator==(const VibrationsToggled&) const = default;
};

/// The run of days with a finished level; the first day counts 0.
struct ConsecutiveEndGameDays {
    int Days = 0;
    bool operator==(const ConsecutiveEndGameDays&) const = default;
};

/// Finished levels of every kind, not app sessions.
struct TotalSessionsCompleted {
    int GamesCount = 0;
    bool operator==(const TotalSessionsCompleted&) const = default;
};

struct RateApplicationClicked {
    bool Toggled = false;
    bool operator==(const RateApplicationClicked&) const = default;
};

/// `TotalSessionsCompleted` when the player last answered the rating prompt.
struct RateApplicationLastSubmittedSession {
    int GamesCountIndex = 0;
    bool operator==(const RateApplicationLastSubmittedSession&) const = default;
};

struct DailyRewardNotificationsToggled {
    bool Toggled = false;
    bool operator==(const DailyRewardNotificationsToggled&) const = default;
};

struct TotalLoadingCompleted {
    int Count = 0;
    bool operator==(const TotalLoadingCompleted&) const = default;
};

struct TotalDaysConnected {
    int Days = 0;
    bool operator==(const TotalDaysConnected&) const = default;
};

struct ConsecutiveDaysConnected {
    int Days = 0;
    bool operator==(const ConsecutiveDaysConnected&) const = default;
};

// Raised by the options menu and the rating prompt.
struct WantToToggleMusic {};
struct WantToToggleSoundEffects {};
struct WantToToggleVibrations {};
struct WantToToggleDailyRewardNotifications {};
struct RateApplicationAccepted {};
struct RateApplicationRefused {};

/// The player's identity, settings and lifetime counters. Each is stored as soon as it is set,
/// and is also bound as the `IObservable` of its record.
class IUserAccountAndPreferencesController {
public:
    virtual ~IUserAccountAndPreferencesController() = default;

    virtual ReactiveProperty<levels::UserAccount>& UserAccount() = 0;
    virtual ReactiveProperty<levels::MusicToggled>& MusicToggled() = 0;
    virtual ReactiveProperty<levels::SoundEffectsToggled>& SoundEffectsToggled() = 0;
    virtual ReactiveProperty<levels::VibrationsToggled>& VibrationsToggled() = 0;
    virtual ReactiveProperty<levels::ConsecutiveEndGameDays>& ConsecutiveEndGameDays() = 0;
    virtual ReactiveProperty<levels::TotalSessionsCompleted>& TotalSessionsCompleted() = 0;
    virtual ReactiveProperty<levels::RateApplicationClicked>& RateApplicationClicked() = 0;
    virtual ReactiveProperty<levels::RateApplicationLastSubmittedSession>& RateApplicationLastSubmittedSession() = 0;
    virtual ReactiveProperty<levels::DailyRewardNotificationsToggled>& DailyRewardNotificationsToggled() = 0;
    virtual ReactiveProperty<levels::TotalLoadingCompleted>& TotalLoadingCompleted() = 0;
    virtual ReactiveProperty<levels::TotalDaysConnected>& TotalDaysConnected() = 0;
    virtual ReactiveProperty<levels::ConsecutiveDaysConnected>& ConsecutiveDaysConnected() = 0;
};

}  // namespace tessary::levels
