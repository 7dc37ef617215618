/*
 * Turns the settings of an image into what is drawn, its preferred size and where it takes taps.
 * All three read the sprite through `ActiveSprite`, so the override and the pixel multiplier count
 * alike. Drawing picks a mesh builder by image type, and the three-slice class replaces that step
 * alone.
 */
#include "ui/graphics/image_orvane.h"

#include <stdexcept>
#include <utility>

namespace tessary::ui {

std::optional<Sprite> ImageOrvane::ActiveSprite() const {
    std::optional<Sprite> sprite = OverrideSprite ? OverrideSprite : MainSprite;
    // Changes a local copy, so repeated calls do not multiply the stored sprite again.
    if (sprite) sprite->PixelsPerUnit *= PpuMultiply;
    return sprite;
}

void ImageOrvane::SetFillMethod(FillMethod method) {
    // Setting the current method again keeps the origin.
    if (std::exchange(fillMethod, method) != method) FillOrigin = 0;
}

ImageShape ImageOrvane::OnPopulateMesh(Rect area) const {
    const std::optional<Sprite> sprite = ActiveSprite();
    // Without `preserveAspect`, `SimpleMesh` never reads the sprite, so an empty one will do.
    if (!sprite) return {SimpleMesh({}, area)};
    switch (ImageType) {
        case Type::Simple: return {SimpleMesh(*sprite, area, PreserveAspect)};
        case Type::Sliced: return {SlicedMesh(*sprite, area, FillCenter)};
        case Type::Tiled: return {TiledMesh(*sprite, area, FillCenter)};
        case Type::Filled: break;
    }
    // The fill runs inside the rectangle that the simple picture would cover, aspect included. An
    // area without width or height gives no patch, and so an empty shape.
    const ImageMesh whole = SimpleMesh(*sprite, area, PreserveAspect);
    return whole.empty() ? ImageShape{} : FilledShape(whole.front().Position);
}

ImageShape ImageOrvane::FilledShape(Rect area) const {
    // An origin other than 1 fills from the left or bottom edge.
    const auto straight = [&](Axis axis) { return ImageShape{FilledMesh(area, axis, FillAmount, FillOrigin == 1)}; };
    const auto radial = [&](RadialFill sweep) {
        return ImageShape{.Outline = RadialFillOutline(area, sweep, FillOrigin, FillAmount, FillClockwise)};
    };
    switch (fillMethod) {
        case FillMethod::Horizontal: return straight(Axis::Horizontal);
        case FillMethod::Vertical: return straight(Axis::Vertical);
        case FillMethod::Radial90: return radial(RadialFill::Radial90);
        case FillMethod::Radial180: return radial(RadialFill::Radial180);
        case FillMethod::Radial360: break;
    }
    return radial(RadialFill::Radial360);
}

Vec2 ImageOrvane::PreferredSize() const {
    const std::optional<Sprite> sprite = ActiveSprite();
    if (!sprite) return {};
    if (ImageType == Type::Simple || ImageType == Type::Filled) return sprite->NativeSize();
    // Borders of 20 and 30 pixels at 2 pixels per unit ask for 25 units.
    return (sprite->NearBorder + sprite->FarBorder) / sprite->PixelsPerUnit;
}

bool ImageOrvane::IsRaycastLocationValid(Vec2 point, Rect area, const AlphaSampler& alphaAt) const {
    // Checked before the sprite, so such a threshold refuses taps even on an image without one.
    if (AlphaHitTestMinimumThreshold > 1) return false;
    const std::optional<Sprite> sprite = ActiveSprite();
    if (AlphaHitTestMinimumThreshold <= 0 || !sprite) return true;

    // The whole picture counts, also what a fill or a hollow centre leaves undrawn.
    const ImageMesh mesh = ImageType == Type::Sliced  ? SlicedMesh(*sprite, area)
                           : ImageType == Type::Tiled ? TiledMesh(*sprite, area)
                                                      : SimpleMesh(*sprite, area);
    for (const auto& [position, uv] : mesh) {
        // The first patch that holds the point decides. A tap a quarter of the way across a patch
        // with UV 0.2 to 0.6 samples at 0.3. `Cross` drops patches of zero size, so the divisions
        // below have a nonzero divisor.
        if (!position.Contains(point)) continue;
        const Vec2 inside = point - position.Min;
        return alphaAt({Lerp(uv.Min.X, uv.Max.X, inside.X / position.Size().X),
                        Lerp(uv.Min.Y, uv.Max.Y, inside.Y / position.Size().Y)}) >= AlphaHitTestMinimumThreshold;
    }
    return false;
}

ImageShape Image3Slices::OnPopulateMesh(Rect area) const {
    // The slice mode matters for sliced images alone; other types draw as in the base class.
    if (ImageType != Type::Sliced || Mode == SliceMode::squareSlices) return ImageOrvane::OnPopulateMesh(area);
    const std::optional<Sprite> sprite = ActiveSprite();
    if (!sprite) throw std::invalid_argument("No sprite");
    return {ThreeSliceMesh(*sprite, area, Mode == SliceMode::horizontalSlices ? Axis::Horizontal : Axis::Vertical)};
}

}  // namespace tessary::ui
