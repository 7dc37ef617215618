/*
 * Checks the geometry behind images and rounded shapes: sliced, tiled and filled meshes, hit
 * tests, colour comparison and outlines. Most tests call plain functions on a rectangle of 200 by
 * 100 and compare patches or areas with values worked out by hand, without a scene. The image
 * tests set the fields first and then ask for size, mesh or hit, since the settings decide which
 * mesh is built. Only the last two show a scene, to see values follow the clock and an item's
 * size.
 */
#include "ui/graphics/color_extension.h"
#include "ui/graphics/image_orvane.h"
#include "ui/graphics/polygon_round_corner.h"
#include "ui/tests/kit_test.h"

namespace tessary::ui {
namespace {

constexpr Rect Area{{0, 0}, {200, 100}};
// A picture of 40 by 40 whose borders add up to 20 across and 14 upwards. The top border is 4,
// unlike the other three, so a mix-up of sides changes the results.
constexpr Sprite Framed{{40, 40}, {10, 10}, {10, 4}};

// Shoelace formula: sums the cross products of neighbouring points, with the modulo joining the
// last to the first. The absolute value makes the direction of the outline irrelevant, and an
// empty outline gives 0.
double AreaOf(const std::vector<Vec2>& outline) {
    double twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        twice += outline[i].X * next.Y - next.X * outline[i].Y;
    }
    return std::abs(twice) / 2;
}

TEST(ImageMesh, BordersFollowTheResolutionAndShrinkToFit) {
    Sprite sharp = Framed;
    sharp.PixelsPerUnit = 2;
    EXPECT_EQ(SlicedMesh(Framed, Area).front().Position.Max, (Vec2{10, 10}));
    EXPECT_EQ(SlicedMesh(sharp, Area).front().Position.Max, (Vec2{5, 5}));
    // Two borders of 10 do not fit into a width of 8, so they shrink to 4 each; the height has
    // room and keeps its 10.
    EXPECT_EQ(SlicedMesh(Framed, {{0, 0}, {8, 100}}).front().Position.Max, (Vec2{4, 10}));
    EXPECT_EQ(SlicedMesh(Framed, Area, false).size(), 8);
    // Keeping the square picture's proportions leaves 100 by 100, centred in a width of 200, so it
    // starts at x 50.
    EXPECT_EQ(SimpleMesh(Framed, Area, true).front().Position.Min, (Vec2{50, 0}));
}

TEST(ImageMesh, TheLastTileIsCutAndNotSqueezed) {
    // 200 / 80 = 2.5, so two full tiles are followed by half of one, which shows half of the
    // picture.
    const ImageMesh mesh = TiledMesh({{80, 100}}, Area);
    ASSERT_EQ(mesh.size(), 3);
    EXPECT_EQ(mesh.back().Position.Size(), (Vec2{40, 100}));
    EXPECT_EQ(mesh.back().Uv.Max, (Vec2{0.5, 1}));
}

TEST(ImageMesh, CapsKeepTheirProportions) {
    // The cap is 10 by 40 in the picture; scaled to a height of 100 it becomes 25 wide.
    EXPECT_EQ(ThreeSliceMesh(Framed, Area, Axis::Horizontal).front().Position.Size(), (Vec2{25, 100}));
    const Patch bottom = ThreeSliceMesh(Framed, Area, Axis::Vertical).front();
    // The width grows from 40 to 200, five times, so the top border of 4 becomes 20.
    EXPECT_EQ(bottom.Position.Size(), (Vec2{200, 20})) << "the picture's top band lies at the bottom";
    EXPECT_EQ(bottom.Uv.Min.Y, 1);
}

TEST(ImageMesh, AFillCoversItsShareFromItsOrigin) {
    EXPECT_TRUE(FilledMesh(Area, Axis::Horizontal, 0.0005).empty());
    EXPECT_EQ(FilledMesh(Area, Axis::Horizontal, 0.25, true).front().Position.Min, (Vec2{150, 0}));

    for (const RadialFill method : {RadialFill::Radial90, RadialFill::Radial180, RadialFill::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            // A sweep does not cover area evenly, so the shares are checked at half and full,
            // where symmetry makes area and amount agree for each origin and direction.
            for (const double amount : {0.5, 1.0}) {
                EXPECT_NEAR(AreaOf(RadialFillOutline(Area, method, origin, amount, origin % 2)), 20000 * amount, 1e-6);
            }
        }
    }
    const Vec2 quarterPastTop = RadialFillOutline(Area, RadialFill::Radial360, 2, 0.25).back();
    EXPECT_NEAR((quarterPastTop - Vec2{200, 50}).Length(), 0, 1e-9);
}

TEST(ImageOrvane, ItsSettingsChooseTheMeshAndTheSize) {
    Image3Slices image;
    image.Mode = SliceMode::horizontalSlices;
    image.MainSprite = Framed;
    image.PpuMultiply = 2;
    EXPECT_EQ(image.PreferredSize(), (Vec2{20, 20}));
    EXPECT_EQ(image.OnPopulateMesh(Area).Patches.size(), 1) << "only a sliced image has three slices";

    image.ImageType = ImageOrvane::Type::Sliced;
    // Sliced, an image needs no more than its borders: 20 by 14, halved by the multiplier.
    EXPECT_EQ(image.PreferredSize(), (Vec2{10, 7}));
    EXPECT_EQ(image.OnPopulateMesh(Area).Patches.size(), 3);

    image.ImageType = ImageOrvane::Type::Filled;
    image.FillAmount = 0.25;
    image.FillOrigin = 1;
    image.SetFillMethod(FillMethod::Radial360);
    EXPECT_EQ(image.FillOrigin, 1);
    image.SetFillMethod(FillMethod::Horizontal);
    // A quarter of 200 from the left edge, although the origin was set to 1 for the radial method.
    EXPECT_EQ(image.OnPopulateMesh(Area).Patches.at(0).Position.Max, (Vec2{50, 100}));
}

TEST(ImageOrvane, ATapIsMappedThroughTheBordersIntoThePicture) {
    // Transparent over the left quarter of the picture, which is exactly its border of 10 out of
    // 40.
    const auto clearLeftBorder = [](Vec2 uv) { return uv.X < 0.25 ? 0 : 1; };
    ImageOrvane image;
    image.MainSprite = Framed;
    EXPECT_TRUE(image.IsRaycastLocationValid({20, 50}, Area, clearLeftBorder));

    image.AlphaHitTestMinimumThreshold = 0.5;
    // Stretched plainly, x 20 of 200 is 0.1 of the picture and so transparent.
    EXPECT_FALSE(image.IsRaycastLocationValid({20, 50}, Area, clearLeftBorder));
    image.ImageType = ImageOrvane::Type::Sliced;
    // Sliced, the border takes up only the first 10 units, so 20 already falls into the opaque
    // middle, while 9 maps to 9 / 40 = 0.225 and misses.
    EXPECT_TRUE(image.IsRaycastLocationValid({20, 50}, Area, clearLeftBorder));
    EXPECT_FALSE(image.IsRaycastLocationValid({9, 50}, Area, clearLeftBorder));
}

TEST(ColorExtension, AlphaCountsOnlyWhereItIsAskedFor) {
    using namespace ColorExtension;
    const Color blue{0.1, 0.5, 1};
    EXPECT_TRUE(IsSameColor(blue, {0.105, 0.5, 1, 0.2}));
    EXPECT_FALSE(IsSameColor(blue, {0.12, 0.5, 1}));
    EXPECT_FALSE(IsSameColorAndAlpha(blue, blue.WithAlpha(0.98)));
    // 0.5 * 255 = 127.5 is cut down to 127, not rounded up.
    EXPECT_EQ(GetColorWithCustomAlpha({1, 2, 3, 4}, 0.5), (Color32{1, 2, 3, 127}));
}

TEST(RoundedOutline, GoesFromARectangleToAPill) {
    const auto all = [](double rounding) { return RoundCorners{{{rounding}, {rounding}, {rounding}, {rounding}}}; };
    EXPECT_NEAR(AreaOf(RoundedOutline(Area, all(0), 8)), 20000, 1e-6);
    // A pill is a square of 100 by 100 plus a circle of radius 50, about 7854. The chords of the
    // arcs lose a little area, hence the tolerance of 2.
    EXPECT_NEAR(AreaOf(RoundedOutline(Area, all(1), 64)), 10000 + 7854, 2);

    const std::vector<Vec2> chamfered = RoundedOutline(Area, all(1), 1);
    EXPECT_EQ(chamfered.size(), 8) << "an arc has at least its two ends";
    // With one segment each corner is cut straight and loses a triangle of 50 * 50 / 2 = 1250,
    // four times 1250 from 20000.
    EXPECT_NEAR(AreaOf(chamfered), 15000, 1e-6);
}

TEST_F(KitTest, ShadersKeepTheirClockWhileTheGameStandsStill) {
    Show(R"(ShaderClockFeed {}
            Item { objectName: "Effect"; property real time: ShaderClock.unscaledTime })");
    FrameLoop::Current().SetTimeScale(0);
    const double before = Number("Effect", "time");
    // Thirty steps are half a second of unscaled time, which goes on at a time scale of 0.
    Step(30);
    EXPECT_NEAR(Number("Effect", "time") - before, 0.5, 1e-9);
    EXPECT_NEAR(Number("Effect", "time"), FrameLoop::Current().Time(TimeMode::Unscaled), 1e-9);
}

TEST_F(KitTest, ARoundedPolygonFollowsItsSize) {
    Show(R"(RoundedPolygon { objectName: "Plate"; width: 100; height: 50 })");
    Item("Plate").Set("width", 300);
    // The outline is centred on the origin, so a width of 300 puts its left side at -150; one left
    // over from the old width would give -50.
    EXPECT_NEAR(Item("Plate").Get("outline").AsList().at(0)["x"].AsNumber(), -150, 1e-6);
}

}  // namespace
}  // namespace tessary::ui
