/*
 * Declares the streams that follow a level from the request to its result. The loading signal is
 * the common source: the other two listen to it for the level in play and for the save to compare
 * a win with.
 */
#pragma once

#include "levels/catalogue/game_configuration.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_requests.h"

namespace tessary::menus {

/// Holds a requested level back until the in-game menu starts opening.
class LoadGameLevelStream final : public AbstractController, public Emits<ILoadGameLevelStream, WantToDisplayMenu> {
    void InitializeController() override;
    void Request(const WantToPlayLevel& request);
    void LoadIfOpening();

    // Null while nothing waits. A newer request replaces an older one.
    levels::LevelPtr waitingLevel;
    // The latest save, null until the first arrives.
    levels::UserSaveDataPtr save;

    InjectAll<IObservable<WantToPlayLevel>> requests;
    Inject<ICurrentMenuStateController> menus;
    Inject<levels::ILastUserSaveDataStream> saves;
};

class CurrentLevelStream final : public AbstractReplayLastStream<ICurrentLevelStream> {
    Observable<levels::LevelPtr> Describe() override;

    Inject<ILoadGameLevelStream> loadedLevels;
};

class NewLevelCompletedStream final : public AbstractHotStream<INewLevelCompletedStream> {
    Observable<levels::EndGameResult> Describe() override;

    Inject<ILoadGameLevelStream> loadedLevels;
    Inject<levels::IGameCompletedStream> results;
};

}  // namespace tessary::menus
