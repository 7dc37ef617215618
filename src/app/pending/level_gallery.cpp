/*
 * Answers who last clicked a level in the gallery with a property that nothing here sets, and
 * yields to a controller that is already bound.
 */
#include "app/pending/pending.h"
#include "levels/gallery/level_clicked.h"

namespace tessary::app::pending {
namespace {

struct NoLevelList final : levels::ILevelClickedController {
    const IReadOnlyReactiveProperty<levels::LevelClickedInfo>& LastClickedLevel() const override { return none; }

    ReactiveProperty<levels::LevelClickedInfo> none;
};

}  // namespace

void InstallLevelGallery(Container& container) {
    BindStandIn<NoLevelList, levels::ILevelClickedController>(container);
}

}  // namespace tessary::app::pending
