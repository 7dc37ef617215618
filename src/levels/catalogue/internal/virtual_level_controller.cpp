/*
 * Maps a requested level index to the level to play, repeating the tail of the real list once the
 * index passes its end. Requests throw until the configuration signal has arrived.
 */
#include "levels/catalogue/internal/virtual_level_controller.h"

namespace tessary::levels {

void VirtualLevelGenerationLoopController::InitializeController() {
    configInitialized
        ->Subscribe([this] {
            // Set before the Emit, so that a listener asking for a level at once is not refused.
            initialized = true;
            Emit(VirtualLevelConfigurationInitializedInfo{});
        })
        .AddTo(Disposable);
}

std::optional<VirtualLevelInfo> VirtualLevelGenerationLoopController::GetVirtualLevelInfo(int wantedIndex,
                                                                                          int realLevelsCount) const {
    if (!initialized) {
        throw std::logic_error("Tried to get VirtualLevelConfiguration before having firebase initialized ...");
    }
    if (wantedIndex <= realLevelsCount) return VirtualLevelInfo{"", wantedIndex, wantedIndex, false};
    if (!config->GetBoolValue(DefaultConfigKeys::VirtualLevelGenerationLoopEnabled)) return std::nullopt;

    const int loopStart = config->GetIntValue(DefaultConfigKeys::VirtualLevelGenerationLoopStartLevelIndexToLoop);
    const int offset = wantedIndex - (realLevelsCount + 1);
    const int length = realLevelsCount + 1 - loopStart;
    // With 100 real levels and a loop start of 51, length is 50: index 151 has offset 50, so pass
    // is 1 and level 51 is replayed as "_loop_2".
    const int pass = length == 0 ? 0 : offset / length;
    return VirtualLevelInfo{Format("_loop_{0}", pass + 1), wantedIndex, loopStart + offset - pass * length, true};
}

}  // namespace tessary::levels
