#pragma once

namespace tessary {
class Container;
}

// The parts of InGameInstallerV2. Each is defined beside the classes that it binds.
namespace tessary::ingame {

struct GameplayTransitionsInstaller {
    void InstallBindings(Container& container) const;
};

/// The ways out of a level, and the header that offers them.
struct InGameMenuInstaller {
    void InstallBindings(Container& container) const;
};

/// The option that starts the level in progress afresh.
struct ReinitCurrentLevelInstaller {
    void InstallBindings(Container& container) const;
};

void InstallCurrentLevel(Container& container);
void InstallGameActivity(Container& container);
void InstallLevelSave(Container& container);
void InstallInGameController(Container& container);
void InstallActionTracker(Container& container);
void InstallUserPlayTags(Container& container);

void InstallWordFeedback(Container& container);

void InstallBonusButtons(Container& container);
void InstallBonusWordBar(Container& container);
void InstallBonusWords(Container& container);
void InstallBonusWordsPopup(Container& container);
void InstallFooter(Container& container);
void InstallBonusRackCamera(Container& container);

void InstallTutorials(Container& container);

}  // namespace tessary::ingame
