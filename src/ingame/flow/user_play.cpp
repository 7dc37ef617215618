#include "ingame/flow/user_play.h"

#include <stdexcept>

#include "analytics/client/event_logger.h"
#include "analytics/tags/level_tags.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "ingame/internal/installers.h"
#include "platform/enum_name.h"
#include "platform/text/strings.h"

namespace tessary::ingame {

using namespace gameplay_model;

namespace {

class UserPlayTagHelper final : public IUserPlayTagHelper {
public:
    void TagUserPlay(MoveStatusType moveStatus, std::u16string_view word) override {
        const levels::ILevelConfiguration& level = currentLevel->Level();
        const std::string gameplayType =
            GameplayEnumTagHelper::ToFirebaseTagString(currentGameplay->CurrentGameplayType().Value());
        eventLogger->UserPlay(analytics::FirebaseTagHelper::StripLoopPostFixFromLevelId(level.Id()), level.LevelIndex(),
                              analytics::GetLatticeTypeFromLevelConfigData(&level), EnumName(moveStatus), ToUtf8(word),
                              analytics::ParameterList{{"gameplay_type", gameplayType}});
    }

private:
    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<analytics::IEventLogger> eventLogger;
};

}  // namespace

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
