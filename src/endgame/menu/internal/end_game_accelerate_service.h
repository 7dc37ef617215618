#pragma once

#include "platform/engine/handles.h"

namespace tessary::endgame {

/// The layer that lets an impatient player tap the opening away.
class EndGameAccelerateService {
public:
    /// Runs until the token is cancelled; from a tap until then, time flies.
    Task<> HandleAccelerate(CancellationToken token) const;

private:
    Inject<Button> layer{"EndGameMenu/AccelerateRoot/Button"};
};

}  // namespace tessary::endgame
