/*
 * Turns a scene's name into engine options. The two list examples stand alone, with one scene that
 * a single installer fills, while the gallery borrows the whole description of the game and swaps
 * in its own scene.
 */
#include "app/workshop_scenes.h"

#include <fmt/format.h>

#include "app/game.h"
#include "levels/gallery/gallery_installers.h"
#include "menus/home/home_feature.h"
#include "ui/examples/example_installers.h"

namespace tessary::app {
namespace {

void InstallGalleryScene(Container& container) {
    container.Install<MainSceneInstaller>();
    // The home menu's buttons are hidden, so its tutorials would point at nothing.
    container.Unbind<menus::IHomeFeature>();
    container.Bind<menus::IHomeFeature>();
    container.Install<levels::LevelGalleryInstaller>();
}

template <class Installer>
Engine::Options DescribeExample(std::string view) {
    return {.Title = view, .Scenes = {{view, [](Container& container) { container.Install<Installer>(); }}}};
}

}  // namespace

Engine::Options DescribeWorkshopScene(std::string_view name) {
    if (name == "lists") return DescribeExample<ui::DummyInfiniteSceneInstaller>("DummyInfiniteScene");
    if (name == "reactive-list") return DescribeExample<ui::RxScrollListSceneInstaller>("RxScrollListScene");
    if (name != "gallery") throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));

    Engine::Options game = DescribeGame();
    // Takes the place of the game's last scene and keeps its other options, so DescribeGame must
    // list at least one scene.
    game.Scenes.back() = {"GalleryScene", InstallGalleryScene};
    return game;
}

}  // namespace tessary::app
