#pragma once

#include <functional>
#include <optional>

#include "ui/graphics/image_mesh.h"

namespace tessary::ui {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// What an image draws: patches of its picture or, for a radial fill, the part of it inside an outline.
struct ImageShape {
    ImageMesh Patches{};
    std::vector<Vec2> Outline{};
};

/// The settings of an image, and the shape, size and touch area that follow from them.
class ImageOrvane {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// The picture's alpha at a point between (0, 0) and (1, 1).
    using AlphaSampler = std::function<double(Vec2 uv)>;

    virtual ~ImageOrvane() = default;

    /// Without a sprite, the plain rectangle.
    virtual ImageShape OnPopulateMesh(Rect area) const;
    /// The native size; with slices or tiles, that of the borders alone.
    Vec2 PreferredSize() const;
    bool IsRaycastLocationValid(Vec2 point, Rect area, const AlphaSampler& alphaAt) const;

    /// Another method starts from its own first origin.
    void SetFillMethod(FillMethod method);

    std::optional<Sprite> MainSprite;
    std::optional<Sprite> OverrideSprite;
    Type ImageType = Type::Simple;
    /// At 2, the native size, the borders and the tiles are all halved.
    double PpuMultiply = 1;
    bool PreserveAspect = false;
    bool FillCenter = true;
    double FillAmount = 1;
    bool FillClockwise = true;
    /// For a straight fill, 0 is the left or bottom edge and 1 the other; see `RadialFillOutline` for the rest.
    int FillOrigin = 0;
    /// The least alpha that takes a tap.
    double AlphaHitTestMinimumThreshold = 0;

protected:
    std::optional<Sprite> ActiveSprite() const;

private:
    ImageShape FilledShape(Rect area) const;

    FillMethod fillMethod = FillMethod::Radial360;
};

enum class SliceMode { squareSlices, horizontalSlices, verticalSlices };

/// An image that, when sliced, can stretch along one axis between two caps.
class Image3Slices final : public ImageOrvane {
public:
    /// In three slices, throws std::invalid_argument without a sprite that has a border.
    ImageShape OnPopulateMesh(Rect area) const override;

    SliceMode Mode = SliceMode::squareSlices;
};

}  // namespace tessary::ui
