/*
 * Holds the loaded level in two reactive properties, each fed by its own stream:
 * CurrentLevelConfigProvider follows the current level and LastPlayedLevelController the loaded
 * ones. Both subscribe when they are initialized and stay null until their stream delivers.
 */
#include "ingame/flow/current_level.h"

#include <stdexcept>

#include "ingame/internal/installers.h"

namespace tessary::ingame {
namespace {

class LastPlayedLevelController final : public AbstractController {
public:
    const IReadOnlyReactiveProperty<LastPlayedLevel>& LastLevelPlayed() const { return last; }

private:
    void InitializeController() override {
        loadedLevels->Subscribe([this](const menus::LoadedLevelData& loaded) { last.Set({loaded.LevelConfiguration}); })
            .AddTo(Disposable);
    }

    ReactiveProperty<LastPlayedLevel> last;
    Inject<menus::ILoadGameLevelStream> loadedLevels;
};

}  // namespace

const levels::ILevelConfiguration& CurrentLevelConfigProvider::Level() const {
    if (!current.Value()) throw std::logic_error("No level has been loaded yet");
    return *current.Value();
}

void CurrentLevelConfigProvider::InitializeController() {
    // Loading the same level again brings an equal pointer, so the notification is forced for
    // listeners that must start over.
    currentLevelStream->Subscribe([this](const levels::LevelPtr& level) { current.SetAndForceNotify(level); })
        .AddTo(Disposable);
}

void InstallCurrentLevel(Container& container) {
    BindController<CurrentLevelConfigProvider>(container);
    BindController<LastPlayedLevelController>(container);
    // Exposes only the property, which lets the controller's type stay private to this file.
    container.BindFrom<IReadOnlyReactiveProperty<LastPlayedLevel>, LastPlayedLevelController>(
        &LastPlayedLevelController::LastLevelPlayed);
}

}  // namespace tessary::ingame
