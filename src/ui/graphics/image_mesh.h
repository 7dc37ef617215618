#pragma once

#include <vector>

#include "platform/geometry.h"

// How a picture is cut to cover a rectangle, as plain geometry with y pointing up.
namespace tessary::ui {

struct Sprite {
    /// In pixels, like the borders.
    Vec2 Size;
    /// The left and bottom borders, and the right and top ones.
    Vec2 NearBorder = {};
    Vec2 FarBorder = {};
    /// Pixels per canvas unit: at 2 the native size, the borders and the tiles are all halved.
    double PixelsPerUnit = 1;

    Vec2 NativeSize() const { return Size / PixelsPerUnit; }
    bool HasBorder() const { return NearBorder != Vec2() || FarBorder != Vec2(); }
};

/// A part of the picture (`Uv`, from 0 to 1) and where it is drawn.
struct Patch {
    Rect Position;
    Rect Uv;
};

using ImageMesh = std::vector<Patch>;

enum class Axis { Horizontal, Vertical };

ImageMesh SimpleMesh(const Sprite& sprite, Rect area, bool preserveAspect = false);
/// Nine slices. Opposite borders shrink together where they do not fit.
ImageMesh SlicedMesh(const Sprite& sprite, Rect area, bool fillCenter = true);
/// Like nine slices, but the edges and the centre repeat instead of stretching.
ImageMesh TiledMesh(const Sprite& sprite, Rect area, bool fillCenter = true);
/// Three slices whose caps keep their proportions, even if they then overlap. Vertical ones are drawn upside down.
ImageMesh ThreeSliceMesh(const Sprite& sprite, Rect area, Axis axis);
/// That fraction of the picture, from the left or bottom edge unless `fromFarEdge`.
ImageMesh FilledMesh(Rect area, Axis axis, double fillAmount, bool fromFarEdge = false);

enum class RadialFill { Radial90 = 1, Radial180 = 2, Radial360 = 4 };

/// The outline of a radial fill, as a fan around its first point. `origin` counts corners clockwise from the bottom
/// left (90), sides clockwise from the bottom (180), or sides counter-clockwise from the bottom (360).
std::vector<Vec2> RadialFillOutline(Rect area, RadialFill method, int origin, double fillAmount, bool clockwise = true);

}  // namespace tessary::ui
