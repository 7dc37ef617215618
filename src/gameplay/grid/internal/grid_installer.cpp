/*
 * Binds the grid's services to the container: first those that both modes share, then the
 * controllers of the classic and the daily grid under their own mode keys. The shared views,
 * tracer and effects are bound once here, so a mode's installer adds just what is particular to
 * it. The classic mode brings extra letters, tutorials and special word kinds; the daily one needs
 * its controller alone.
 */
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/transitions/setup_info_provider.h"
#include "gameplay/classic/internal/classic_grid_controller.h"
#include "gameplay/grid/grid_gameplay.h"
#include "gameplay/grid/internal/daily_grid_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

// Registers a controller and its setup info provider under the same mode. The save type is taken
// from the controller, so the two installers cannot disagree about it.
template <class Controller>
void InstallMode(Container& container, GameplayEnum mode) {
    using SaveData = Controller::SaveData;
    container.Install<GameplayInstaller<Controller, GridSetupInfo, SaveData>>(mode);
    // The grids read the level and the save themselves.
    const auto nothing = [](const auto&) { return GridSetupInfo{}; };
    container.Install<BasicSetupInfoProviderInstaller<SaveData, GridSetupInfo>>(mode, nothing, nothing);
}

struct WordSearchGridInstaller {
    void InstallBindings(Container& container) const {
        InstallMode<WordSearchClassicGridGameplayController>(container, GameplayEnum::ClassicGrid);
        // Exposes the classic controller itself under a second interface, so whoever asks for the
        // extra letters reaches the same object that runs the mode.
        container.BindFrom<IGridExtraLetters, WordSearchClassicGridGameplayController>(
            [](auto& classic) -> auto& { return classic; });
        container.Bind<WordSearchClassicGridGameplayTutorialController>();
        container.Bind<WordSearchClassicGridSplitMysteryTutorialController>();
        container.Bind<CrescentMoonWords>();
        container.Bind<HiddenWords>();
    }
};

struct WordSearchDailyPuzzleGridInstaller {
    void InstallBindings(Container& container) const {
        InstallMode<WordSearchDailyPuzzleGridGameplayController>(container, GameplayEnum::DailyPuzzleGrid);
    }
};

}  // namespace

void GridInstaller::InstallBindings(Container& container) const {
    container.Install<WordSearchGridGameplayInstaller>();
    // The palette's length is wrapped in a function, so the exposer is resolved when the length is
    // asked for and not during installation. The function holds the container by reference, which
    // must therefore outlive it.
    container.BindValue(WordSearchLineColorsLenght{[&container] {
        return container.Resolve<WordSearchGridGameplayExposer>(WordSearchGridGameplayExposer::BindingName)
            .LineColorCount();
    }});

    container.Bind<WordSearchGridGameplayService>();
    BindController<WordSearchGridLettersProvider, IGridTiles>(container);
    BindController<WordSearchGridLinesProvider>(container);
    container.Bind<GridTracer>();
    container.Bind<GridChoreography>();
    container.Bind<GridEffects>();

    container.Bind<WordSearchGridTutorialsService>();
    container.Bind<GridHintExplosionParticlePool>();

    container.Install<WordSearchGridInstaller>();
    container.Install<WordSearchDailyPuzzleGridInstaller>();
}

}  // namespace tessary::gameplay
