/*
 * Cuts a rectangle into patches that pair a drawn area with a part of the picture. Each axis is
 * first split into spans on its own, and `Cross` then combines columns with rows. Sliced, tiled
 * and straight filled meshes differ in how their spans are made. Radial fills use no spans and
 * return a fan outline instead.
 */
#include "ui/graphics/image_mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace tessary::ui {
namespace {

// Fills below this draw nothing, and radial fills closer than this to 1 count as full.
constexpr double LeastFill = 0.001;
constexpr double MostTiles = 16250;

/// A stretch of one axis, and the stretch of the picture that it shows.
struct Span {
    double From, To, UvFrom, UvTo;
    bool IsBorder = false;
};

using Spans = std::vector<Span>;
using Coordinate = double Vec2::*;

Span Whole(Rect area, Coordinate axis) {
    return {area.Min.*axis, area.Max.*axis, 0, 1};
}

// Spans of zero length are dropped, so nine slices of a sprite without borders come down to one
// patch. Without `fillCenter`, a patch is left out when neither of its spans is a border.
ImageMesh Cross(const Spans& columns, const Spans& rows, bool fillCenter = true) {
    ImageMesh mesh;
    for (const Span& x : columns) {
        for (const Span& y : rows) {
            if (x.From == x.To || y.From == y.To || !(fillCenter || x.IsBorder || y.IsBorder)) continue;
            mesh.push_back({{{x.From, y.From}, {x.To, y.To}}, {{x.UvFrom, y.UvFrom}, {x.UvTo, y.UvTo}}});
        }
    }
    return mesh;
}

/// Border, middle and border, with `scale` canvas units to a border's pixel.
Spans Slices(const Sprite& sprite, Rect area, Coordinate axis, double scale) {
    // For example, a 100 pixel picture with borders of 20 on an axis from 0 to 300, at scale 1, is
    // cut at 20 and 280, and its UV at 0.2 and 0.8.
    const double from = area.Min.*axis + sprite.NearBorder.*axis * scale;
    const double to = area.Max.*axis - sprite.FarBorder.*axis * scale;
    const double uvFrom = sprite.NearBorder.*axis / sprite.Size.*axis;
    const double uvTo = 1 - sprite.FarBorder.*axis / sprite.Size.*axis;
    return {{area.Min.*axis, from, 0, uvFrom, true}, {from, to, uvFrom, uvTo}, {to, area.Max.*axis, uvTo, 1, true}};
}

// Borders keep their native size unless both together exceed the area. At one pixel per unit,
// borders of 20 and 30 on a length of 25 get a scale of 0.5, become 10 and 15, and leave no
// middle.
Spans FittedSlices(const Sprite& sprite, Rect area, Coordinate axis) {
    const double borders = (sprite.NearBorder + sprite.FarBorder).*axis;
    const double room = borders > 0 ? area.Size().*axis / borders : 0;
    return Slices(sprite, area, axis, std::min(1 / sprite.PixelsPerUnit, room));
}

Spans Tiles(const Spans& slices, double tile) {
    // With a length of zero the loop below would never advance, so the middle stays one stretched
    // span.
    if (tile <= 0) return slices;
    const Span& middle = slices[1];
    Spans spans{slices.front()};
    // The last tile is cut short together with its UV: a middle of 25 with tiles of 10 gives 10,
    // 10 and 5, the last showing half of the picture's middle. Tiles are not marked as borders, so
    // `fillCenter` still applies to them.
    for (int i = 0; middle.From + i * tile < middle.To; ++i) {
        const double from = middle.From + i * tile;
        const double length = std::min(tile, middle.To - from);
        spans.push_back({from, from + length, middle.UvFrom, Lerp(middle.UvFrom, middle.UvTo, length / tile)});
    }
    spans.push_back(slices.back());
    return spans;
}

}  // namespace

ImageMesh SimpleMesh(const Sprite& sprite, Rect area, bool preserveAspect) {
    if (preserveAspect) {
        // The smaller ratio makes the whole picture fit. A 100 by 50 picture in a 200 by 200 area
        // is scaled by 2 and drawn 200 by 100 around the centre.
        const Vec2 half = sprite.Size * std::min(area.Size().X / sprite.Size.X, area.Size().Y / sprite.Size.Y) / 2;
        area = {area.Center() - half, area.Center() + half};
    }
    return Cross({Whole(area, &Vec2::X)}, {Whole(area, &Vec2::Y)});
}

ImageMesh SlicedMesh(const Sprite& sprite, Rect area, bool fillCenter) {
    // Without borders the centre is the only patch, so it is drawn even when `fillCenter` is off.
    return Cross(FittedSlices(sprite, area, &Vec2::X), FittedSlices(sprite, area, &Vec2::Y),
                 fillCenter || !sprite.HasBorder());
}

ImageMesh TiledMesh(const Sprite& sprite, Rect area, bool fillCenter) {
    Vec2 tile = (sprite.Size - sprite.NearBorder - sprite.FarBorder) / sprite.PixelsPerUnit;
    // An upper bound per axis: 3 covers the two borders and a last, partial tile. `tile` is
    // captured by reference, so the loop below sees it grow.
    const auto count = [&] { return (area.Size().X / tile.X + 3) * (area.Size().Y / tile.Y + 3); };
    if (tile.X > 0 && tile.Y > 0 && count() > MostTiles) {
        Log::Error("Too many sprite tiles. The tile size will be increased.");
        while (count() > MostTiles) tile = tile * 1.1;
    }
    return Cross(Tiles(FittedSlices(sprite, area, &Vec2::X), tile.X),
                 Tiles(FittedSlices(sprite, area, &Vec2::Y), tile.Y), fillCenter);
}

ImageMesh ThreeSliceMesh(const Sprite& sprite, Rect area, Axis axis) {
    if (!sprite.HasBorder()) throw std::invalid_argument("No sprite border");
    if (axis == Axis::Horizontal) {
        // The caps scale with the height: a 100 by 50 picture in an area 100 high has scale 2, so
        // a border of 20 pixels becomes 40 units wide.
        return Cross(Slices(sprite, area, &Vec2::X, area.Size().Y / sprite.Size.Y), {Whole(area, &Vec2::Y)});
    }
    // The borders are swapped here and the UVs mirrored below, and the two belong together. If the
    // top border is 0.3 of the picture, the bottom row first gets UV 0 to 0.3, which then becomes
    // 1 to 0.7.
    const Sprite flipped{sprite.Size, sprite.FarBorder, sprite.NearBorder};
    Spans rows = Slices(flipped, area, &Vec2::Y, area.Size().X / sprite.Size.X);
    for (Span& row : rows) row = {row.From, row.To, 1 - row.UvFrom, 1 - row.UvTo};
    return Cross({Whole(area, &Vec2::X)}, rows);
}

ImageMesh FilledMesh(Rect area, Axis axis, double fillAmount, bool fromFarEdge) {
    if (fillAmount < LeastFill) return {};
    Span x = Whole(area, &Vec2::X);
    Span y = Whole(area, &Vec2::Y);
    Span& cut = axis == Axis::Horizontal ? x : y;
    const double from = fromFarEdge ? 1 - Clamp01(fillAmount) : 0;
    const double to = fromFarEdge ? 1 : Clamp01(fillAmount);
    // Position and UV are cut by the same fractions, so the picture is not squeezed. A fill of
    // 0.25 from the far edge of 0 to 200 keeps 150 to 200 and UV 0.75 to 1.
    cut = {Lerp(cut.From, cut.To, from), Lerp(cut.From, cut.To, to), from, to};
    return Cross({x}, {y});
}

std::vector<Vec2> RadialFillOutline(Rect area, RadialFill method, int origin, double fillAmount, bool clockwise) {
    if (fillAmount < LeastFill) return {};
    // The origin indexes the four-entry tables below.
    if (origin < 0 || origin > 3) origin = 0;
    constexpr std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    constexpr std::array<Vec2, 4> sides{{{0.5, 0}, {0, 0.5}, {0.5, 1}, {1, 0.5}}};

    // The hub as a fraction of the area, and the quarter turn at which a clockwise sweep starts.
    const int quarters = std::to_underlying(method);
    // Quarter turns count counter-clockwise from the right. `Radial90` at origin 0 has its hub at
    // the bottom left and starts at 1, straight up, turning towards 0.
    const auto [hub, clockwiseStart] = method == RadialFill::Radial90    ? std::pair(corners[origin], 1 - origin)
                                       : method == RadialFill::Radial180 ? std::pair(sides[origin], 2 - origin)
                                                                         : std::pair(Vec2{0.5, 0.5}, origin - 1);
    const double sweep = quarters * (fillAmount > 1 - LeastFill ? 1 : fillAmount);

    const auto place = [&](Vec2 at) {
        return Vec2{Lerp(area.Min.X, area.Max.X, at.X), Lerp(area.Min.Y, area.Max.Y, at.Y)};
    };
    const auto onEdge = [&](double swept) {
        // A counter-clockwise fill starts at the other end of the range: for `Radial90` at origin
        // 0, nothing swept gives 1 - 1 = 0, pointing right.
        const double angle = (clockwiseStart - (clockwise ? swept : quarters - swept)) * std::numbers::pi / 2;
        Vec2 ray{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component moves the point from a circle to the edge of a square,
        // so 45 degrees becomes (1, 1), a corner.
        ray = ray / std::max(std::abs(ray.X), std::abs(ray.Y));
        return place(
            {Lerp(hub.X, ray.X > 0 ? 1 : 0, std::abs(ray.X)), Lerp(hub.Y, ray.Y > 0 ? 1 : 0, std::abs(ray.Y))});
    };
    std::vector<Vec2> outline{place(hub)};
    // Half quarter steps make sure that no corner is cut off. A sweep of 1.2 gives points at 0,
    // 0.5 and 1, and the exact end follows after the loop.
    for (int eighth = 0; eighth < 2 * sweep; ++eighth) outline.push_back(onEdge(eighth / 2.0));
    outline.push_back(onEdge(sweep));
    return outline;
}

}  // namespace tessary::ui
