#pragma once

#include <string_view>

#include "platform/storage/preference_store.h"
#include "platform/text/date_time.h"

namespace tessary::leaderboard {

/// A moment in the preference store, in UTC. One that is absent or unreadable lies in the distant past.
struct StoredTime {
    std::string_view Key;

    DateTime Get() const {
        const auto stored = DateTime::TryParse(PreferenceStore::GetString(Key));
        return stored ? stored->ToUniversalTime() : DateTime::MinValue();
    }
    void Set(DateTime utc) const { PrefsHelper::SetAndSaveString(Key, utc.WithKind(DateTimeKind::Utc).ToString("o")); }
};

}  // namespace tessary::leaderboard
