/*
 * Plans how avatar pictures appear on the stage before they fly to the profile button. A request
 * of the multiple kind gets a grid with one prize a key, while the single kinds get one prize in
 * the middle. Keys are looked up in the assets, so a missing picture costs a log line and a
 * fallback sprite, whereas an unsupported number of parts throws.
 */
#include <span>
#include <stdexcept>

#include "economy/reveal/internal/reveal_plan.h"
#include "platform/engine/services.h"
#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::economy {
namespace {

constexpr const char* AvatarFallbackSprite = "fragment";

// Two columns, on a grid whose middle is `GridCentre`.
constexpr Vec2 PositionsDuo[] = {{-1.2, -1}, {0.8, -1}};
constexpr Vec2 PositionsQuadruple[] = {{-1.2, 0}, {0.8, 0}, {-1.2, -3}, {0.8, -3}};
constexpr Vec2 PositionsWelcomePack[] = {{-1.2, 1}, {0.8, 1}, {-1.2, -1}, {0.8, -1}, {-1.2, -3}, {0.8, -3}};
constexpr Vec2 GridCentre{-0.2, -1};
constexpr Vec2 GridCell{110, 90};
constexpr double ScaleSmall = 0.75;

struct Arrangement {
    std::span<const Vec2> Positions;
    double Scale = 1;
};

// The spans point at arrays of static storage, so an Arrangement can be copied and kept. A new
// part count needs a table with that many positions, as the caller indexes it by part.
Arrangement ArrangementOf(size_t parts) {
    switch (parts) {
        case 2: return {PositionsDuo};
        case 4: return {PositionsQuadruple};
        case 6: return {PositionsWelcomePack, ScaleSmall};
        default: throw std::invalid_argument(Format("Avatar Part Number not configured {0}", parts));
    }
}

std::string PictureOrFallback(const std::string& key, const IAssets& assets) {
    if (assets.HasPicture(key)) return key;
    Log::Error("There is no picture \"{}\" to reveal", key);
    return AvatarFallbackSprite;
}

RevealPlan SetAvatarPartAnimation(const std::vector<std::string>& keys, const IAssets& assets) {
    const auto [positions, scale] = ArrangementOf(keys.size());
    RevealPlan plan{.Style = PrizeStyle::Avatar};
    for (size_t part = 0; part < keys.size(); ++part) {
        // Cells are counted from the grid's middle and then turned into stage units: {-1.2, 1}
        // becomes {-1, 2}, and so {-110, 180}.
        const Vec2 cells = positions[part] - GridCentre;
        plan.Prizes.push_back({.Picture = PictureOrFallback(keys[part], assets),
                               .Place = {cells.X * GridCell.X, cells.Y * GridCell.Y},
                               .Scale = scale});
    }
    return plan;
}

}  // namespace

RevealPlan AvatarPlan(const AnimationRewardConfig& config, const IAssets& assets) {
    const std::vector<std::string>& keys = config.AssetsAddress;
    if (config.Type == AnimationType::AvatarCommonMultiple) return SetAvatarPartAnimation(keys, assets);

    // A wrong number of keys is logged but does not stop the reveal, which goes on with the
    // fallback sprite.
    if (keys.size() != 1) {
        Log::Error("Animation rewards config incorrects parameters AnimationType.{} animation {}/1",
                   EnumName(config.Type), keys.size());
    }
    return {.Prizes = {{keys.size() == 1 ? PictureOrFallback(keys.front(), assets) : AvatarFallbackSprite}},
            .Style = config.Type == AnimationType::AvatarGoldSingle ? PrizeStyle::GoldAvatar : PrizeStyle::Avatar};
}

}  // namespace tessary::economy
