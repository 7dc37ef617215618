/*
 * Gathers the options of the debug panel into labelled pages and signals when a value has changed
 * elsewhere. The categories are injected, then sorted by name into a set; a separate controller
 * triggers this and forwards changes of the last completed level.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "debug/cheats/automatic_play_config.h"
#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/cheat_streams.h"
#include "debug/console/debug_option.h"
#include "framework/core/controller.h"

namespace tessary::debug {

struct OptionPage {
    std::string Label;
    OptionList Options;
};

/// Everything that the panel offers.
class DebugConsoleOptions {
public:
    static constexpr const char* RootLabel = "General";

    void LoadCategories();
    /// The root options, then each loaded category that has any in this build.
    std::vector<OptionPage> Pages();

    /// A value has changed behind the panel's back.
    Observable<> PropertyChanged() const { return propertyChanged; }
    void OnPropertyChanged() { propertyChanged.OnNext(); }

private:
    OptionList RootOptions();
    template <class T>
    DebugOption Autoplay(std::string name, T AutomaticPlayConfig::* field);
    DebugOption Balance(std::string name, economy::CurrencyType type);

    // The comparer also decides equality: of two categories with the same name, only the first
    // inserted stays. "A/B Testing" comes before "Achievements", as '/' sorts below 'c'. The
    // pointers do not own the categories.
    std::set<IDebugConsoleOptionsCategory*, DebugConsoleOptionsCategoryComparer> sortedCategories;
    Subject<> propertyChanged;

    InjectAll<IDebugConsoleOptionsCategory> categories;
    Inject<IDebugConsoleLastCompletedLevelIdController> lastLevel;
    Inject<ReactiveProperty<AutomaticPlayConfig>> autoplay;
    Inject<IDebugConsoleInGameEndCurrentGameplayStream> endGameplay;
    Inject<IDebugConsoleCurrenciesController> currencies;
};

class DebugConsoleOptionsController final : public AbstractController {
    void InitializeController() override;

    Inject<DebugConsoleOptions> options;
    Inject<IDebugConsoleLastCompletedLevelIdStream> lastLevel;
};

}  // namespace tessary::debug
