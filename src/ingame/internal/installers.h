#pragma once

namespace tessary {
class Container;
}

// The parts of InGameInstallerV2. Each is defined beside the classes that it binds.
namespace tessary::ingame {

void InstallCurrentLevel(Container& container);
void InstallGameActivity(Container& container);
void InstallLevelSave(Container& container);
void InstallLevelSaveReset(Container& container);
void InstallInGameController(Container& container);
void InstallGameplayTransitions(Container& container);
void InstallActionTracker(Container& container);
void InstallUserPlayTags(Container& container);

void InstallHeaderButtons(Container& container);
void InstallWordFeedback(Container& container);

void InstallBonusButtons(Container& container);
void InstallBonusWordBar(Container& container);
void InstallBonusWords(Container& container);
void InstallBonusWordsPopup(Container& container);
void InstallFooter(Container& container);

void InstallTutorials(Container& container);

}  // namespace tessary::ingame
