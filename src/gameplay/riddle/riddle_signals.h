#pragma once

namespace tessary::gameplay {

struct WantToShowRiddleGameOverPopup {};
struct WantToShowRiddleSkipPopup {};

}  // namespace tessary::gameplay
