#pragma once

#include <vector>

#include "gameplay/grid/internal/grid_gameplay_service.h"
#include "gameplay/grid/internal/grid_view_providers.h"
#include "ingame/header/level_display.h"
#include "platform/random.h"

namespace tessary::gameplay {

/// How a grid comes onto the screen and leaves it. Levels take turns among three ways of doing so.
class GridChoreography {
public:
    /// The level's title and the card under the letters.
    Tween BackgroundFadeAnimation(bool fadeIn) const;
    Tween PlaceGridLettersAnimation() const;
    /// Draws the lines of the words found before the save, one after another.
    Tween RestoreLinesAtLoading() const;
    Tween GridBackgroundGlowAnimation() const;
    Tween RemoveLinesAtEndGame() const;
    Tween FadeOutLettersAtEndGame() const;

private:
    /// When each letter's turn comes, in the order of `GetAllLetters`.
    std::vector<double> OpeningDelays() const;
    std::vector<double> ClosingDelays() const;
    std::vector<double> ShuffledDelays() const;
    /// Each letter fades in or out after its own delay.
    Tween FadeLetters(const std::vector<double>& delays, bool in) const;
    double LineDelay(int order) const;

    Inject<gameplay_model::IGridLettersService> letters;
    Inject<gameplay_model::IGridWordsService> words;
    Inject<gameplay_model::IGridWordsRemainingService> remaining;
    Inject<gameplay_model::IGridWordsPlayableService> playable;
    Inject<ingame::CurrentLevelConfigProvider> currentLevel;
    Inject<ingame::IInGameTitleController> title;
    Inject<IRandom> random;
    Inject<WordSearchGridGameplayService> grid;
    Inject<WordSearchGridLettersProvider> tiles;
    Inject<WordSearchGridLinesProvider> lines;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
};

}  // namespace tessary::gameplay
