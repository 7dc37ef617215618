/*
 * Reports the words that the player submits, and translates the gameplay's word types into the
 * statuses that are reported. A call gathers the level, the gameplay type and the word into one
 * record, logs it outside production, and sends it as an event. Level and gameplay are read during
 * the call, so it has to come before either moves on.
 */
#include "ingame/flow/user_play.h"

#include <stdexcept>

#include "analytics/client/event_logger.h"
#include "analytics/tags/level_tags.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "ingame/internal/installers.h"
#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace tessary::ingame {

using namespace gameplay_model;

namespace {

class UserPlayTagHelper final : public IUserPlayTagHelper {
public:
    void TagUserPlay(MoveStatusType moveStatus, std::u16string_view word) override {
        const levels::ILevelConfiguration& level = currentLevel->Level();
        const UserPlayInfo play{
            .MoveStatus = moveStatus,
            .ActionData = ToUtf8(word),
            .LevelId = level.Id(),
            .LevelIndex = level.LevelIndex(),
            .LatticeType = analytics::GetLatticeTypeFromLevelConfigData(&level),
            .GameplayType = GameplayEnumTagHelper::ToFirebaseTagString(currentGameplay->CurrentGameplayType().Value()),
        };
        // The log shows the level id as it stands, while the event below gets it without the loop
        // postfix, so the two may differ.
        if (!settings->IsProduction) Log::Info("[FirebaseTag] - user_play - \n" + play.GetParameterString());
        // The status is sent by the name of its enumerator, so renaming one changes what analytics
        // receives.
        eventLogger->UserPlay(analytics::FirebaseTagHelper::StripLoopPostFixFromLevelId(play.LevelId), play.LevelIndex,
                              play.LatticeType, EnumName(play.MoveStatus), play.ActionData,
                              analytics::ParameterList{{"gameplay_type", play.GameplayType}});
    }

private:
    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<analytics::IEventLogger> eventLogger;
    Inject<Settings> settings;
};

}  // namespace

std::string UserPlayInfo::GetParameterString() const {
    // Arguments are matched by position, so their order has to follow the labels: {0} is the level
    // index and {4} the status.
    return Format(
        "level_index: {0}\nlevel_id: {1}\nlattice_type: {2}\ngameplay_type: {3}\nmove_status: {4}\naction_data: {5}",
        LevelIndex, LevelId, LatticeType, GameplayType, EnumName(MoveStatus), ActionData);
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when WordType grows. A value outside the enum falls through to the throw.
MoveStatusType WordTypeToMoveStatusType(WordType wordType) {
    switch (wordType) {
        case WordType::ValidWord: return MoveStatusType::ValidPlay;
        case WordType::AlreadyPlayedValidWord: return MoveStatusType::AlreadyPlayed;
        case WordType::BonusWord: return MoveStatusType::BonusWord;
        case WordType::AlreadyPlayedBonusWord: return MoveStatusType::BonusWordAlreadyPlayed;
        case WordType::WrongWord: return MoveStatusType::WrongWord;
    }
    throw std::out_of_range("wordType");
}

void InstallUserPlayTags(Container& container) {
    container.Bind<UserPlayTagHelper>().As<IUserPlayTagHelper>();
}

}  // namespace tessary::ingame
