/*
 * Builds the pages that the panel shows, from a fixed root list and the injected categories. The
 * root options hold lambdas over the cheat services, so values are read and written when a row is
 * used, not when the page is built. LoadCategories has to run before Pages, or only the root page
 * comes out.
 */
#include "debug/options/debug_console_options.h"

#include <algorithm>

namespace tessary::debug {

void DebugConsoleOptions::LoadCategories() {
    sortedCategories.insert(categories.begin(), categories.end());
}

std::vector<OptionPage> DebugConsoleOptions::Pages() {
    std::vector<OptionPage> pages{{RootLabel, RootOptions()}};
    for (IDebugConsoleOptionsCategory* category : sortedCategories) {
        // A category with nothing to offer gets no page. One named Quiz is labelled "1 - Quiz";
        // the root page keeps its plain label.
        if (OptionList options = category->GetOptions(); !options.empty())
            pages.push_back({DebugConsoleOptionsNameHelper::CategoryName(*category), std::move(options)});
    }
    return pages;
}

// Setting the same value again notifies too, which starts the automatic play on a new grid.
template <class T>
DebugOption DebugConsoleOptions::Autoplay(std::string name, T AutomaticPlayConfig::* field) {
    return Property<T>(
        std::move(name), [this, field] { return autoplay->Value().*field; },
        [this, field](T value) {
            // Works on a copy, so the other settings keep their current values when one is
            // changed.
            AutomaticPlayConfig config = autoplay->Value();
            config.*field = value;
            autoplay->SetAndForceNotify(config);
        });
}

DebugOption DebugConsoleOptions::Balance(std::string name, economy::CurrencyType type) {
    return Property<int>(
        std::move(name), [this, type] { return currencies->GetCurrencyValue(type); },
        [this, type](int value) { currencies->SetCurrencyValue(type, value); });
}

// The level index is clamped at zero, so an entry of -3 is passed on as 0; the currency balances
// go through as given.
OptionList DebugConsoleOptions::RootOptions() {
    using enum economy::CurrencyType;
    return {
        Property<int>(
            "LastCompletedLevelIndex", [this] { return lastLevel->GetLastLevelIndex(); },
            [this](int index) { lastLevel->SetLastLevelIndex(std::max(0, index)); }),
        Autoplay("AutoplayEnabled", &AutomaticPlayConfig::Enabled),
        Autoplay("StartDelayInSeconds", &AutomaticPlayConfig::StartDelayInSeconds),
        Autoplay("DelayBetweenWordsInSeconds", &AutomaticPlayConfig::DelayBetweenWordsInSeconds),
        Autoplay("DelayBetweenLettersInSeconds", &AutomaticPlayConfig::DelayBetweenLettersInSeconds),
        Operation("EndCurrentGameplay", [this] { endGameplay->EndGameplay(); }),
        Balance("Coins", Coins),
        Balance("RevealWord", BonusRevealWord),
        Balance("Hint", BonusHint),
        Balance("Shuffle", BonusTripleHint),  // The triple hint has the shuffle's place among the bonuses.
        Balance("Stars", Stars),
        Balance("TripleStars", TripleStars),
        Balance("TreasureChest", Safe),
        Balance("CrescentMoon", CrescentMoon),
        Balance("PrestigePoints", PrestigePoints),
    };
}

// Fills the set that Pages walks, and turns changes of the last level into PropertyChanged, so
// that a page on show reads its values again.
void DebugConsoleOptionsController::InitializeController() {
    options->LoadCategories();
    lastLevel->Subscribe([this] { options->OnPropertyChanged(); }).AddTo(Disposable);
}

}  // namespace tessary::debug
