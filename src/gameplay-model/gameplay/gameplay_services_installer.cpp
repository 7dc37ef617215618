/*
 * Registers the services that gameplay modes share in one container. History and audio are bound
 * as controllers behind interfaces, while ParticlesService has no interface and is requested by
 * its own type. Separate streams carry started, ended and bonus word events.
 */
#include "gameplay-model/gameplay/gameplay_services_installer.h"

#include "gameplay-model/effects/internal/in_game_audio_controller.h"
#include "gameplay-model/effects/particles_service.h"
#include "gameplay-model/history/gameplay_streams.h"
#include "gameplay-model/history/word_history_service.h"

namespace tessary::gameplay_model {

void GameplayServicesInstaller::InstallBindings(Container& container) const {
    BindController<WordHistoryService, IWordHistoryService>(container);
    BindController<InGameAudioController, IInGameAudioController>(container);
    container.Bind<ParticlesService>();
    BindStream<GameplayStartedStream>(container);
    BindStream<GameplayEndedStream>(container);
    BindStream<BonusWordPlayedStream>(container);
}

}  // namespace tessary::gameplay_model
