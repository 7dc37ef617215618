#pragma once

#include <optional>
#include <string>

#include "meta/themes/themes.h"
#include "platform/container/inject.h"
#include "platform/engine/services.h"

namespace tessary::meta {

/// Both theme lists, read once. An unusable one is empty, and says why.
class ColorsAndBackgroundsConfigs {
public:
    struct Problem {
        std::string File;
        std::string Reason;
    };

    const ThemeList& Classic() const;
    const ThemeList& GreenScreen() const;
    const std::optional<Problem>& Unusable() const;

private:
    void Load() const;

    mutable bool loaded = false;
    mutable ThemeList classic;
    mutable ThemeList greenScreen;
    mutable std::optional<Problem> problem;

    Inject<IAssets> assets;
};

}  // namespace tessary::meta
