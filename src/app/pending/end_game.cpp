#include "app/pending/pending.h"
#include "endgame/menu/end_game_sections.h"

// One stand-in for each feature that has yet to bring its part of the end-of-level menu.
namespace tessary::app::pending {
namespace {

struct NoMissionSection final : endgame::IEndGameMissionSection {
    void Reset() override {}
    void Setup() override {}
    Task<> WaitForMissionButton(CancellationToken token) override { return Never(token); }
    Task<bool> ShowDueTutorial(CancellationToken) override { return FromResult(false); }
};

}  // namespace

void InstallEndGame(Container& container) {
    BindStandIn<NoMissionSection, endgame::IEndGameMissionSection>(container);
}

}  // namespace tessary::app::pending
