/*
 * Runs the game's engine on a stepped clock and a seeded random source, and launches it again over
 * the same data folder. Start quits any earlier run, copies Options into the settings of a new Run
 * and creates the engine last. Quit stores the clock in Options.Now, so the next launch goes on
 * from that moment. The data folder and the local services belong to the driver and outlive a run.
 */
#include "driver/driver.h"

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/workshop_scenes.h"
#include "menus/popups/popup_state.h"
#include "services/local_services.h"

// The font library keeps its configuration behind offsets, which the leak checker takes for lost blocks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace tessary::driver {
namespace {

Json ToJson(const std::vector<Seen>& things, const char* nameKey) {
    Json list = Json::array();
    for (const auto& [name, area] : things) {
        const Vec2 size = area.Size();
        // Left, top, width and height, each rounded by itself: an area from (10.4, 20.6) to
        // (110.4, 60.6) gives [10, 21, 100, 40].
        const Json rect{std::lround(area.Min.X), std::lround(area.Min.Y), std::lround(size.X), std::lround(size.Y)};
        list.push_back({{nameKey, name}, {"rect", rect}});
    }
    return list;
}

}  // namespace

/// One launch of the game.
struct Driver::Run {
    Run(const std::string& data, uint64_t seed) : dataFolder(data), settings(app::LoadSettings(data)), random(seed) {}

    DataFolder dataFolder;
    Settings settings;
    FrameLoop loop;
    SteppedClock clock;
    SeededRandom random;
    // Optional because the settings must be complete before it is built. Being the last member, it
    // is destroyed first, before the clock and the random source that it was given.
    std::optional<Engine> engine;
};

Driver::~Driver() {
    Quit();
}

void Driver::Start() {
    if (!Options.Scene.empty()) return Start(app::DescribeWorkshopScene(Options.Scene));

    Engine::Options game = app::DescribeGame();
    auto& install = game.Scenes.back().Install;
    // The capture copies the game's own installer before the assignment replaces it, so both run.
    install = [installGame = install](Container& container) {
        installGame(container);
        container.BindSubject<menus::WantToShowPopup>();  // For the `popup` line.
    };
    Start(std::move(game));
}

void Driver::Start(Engine::Options description) {
    Quit();
    Runtime::EnsureWithoutDisplay();
    run = std::make_shared<Run>(DataPath(), Options.Seed);
    if (Options.Now) run->clock.Set(*Options.Now);

    Settings& settings = run->settings;
    settings.Locale = Options.Locale;
    settings.IsProduction = !Options.Dev;
    settings.Values["services.url"] = ConnectServices();
    for (const auto& [key, value] : Options.Config) settings.ConfigValues[key] = value;
    // Comes after ConnectServices, so a `services.url` among these options wins over the address
    // found there.
    for (const auto& [key, value] : Options.Settings) settings.Values[key] = value;

    description.Size = Options.Size;
    run->engine.emplace(std::move(description), settings, run->clock, run->random);
}

const std::string& Driver::DataPath() {
    // The new folder's path is kept in Options, so later calls and restarts use the same folder.
    if (Options.Data.empty()) Options.Data = scratch.emplace().Path();
    return Options.Data;
}

services::LocalServices& Driver::Services() {
    const std::string folder = DataPath() + "/local-services";
    // The exchange remembers the folder and compares it in one go: the server is built on first
    // use, and again only when the data folder has changed.
    if (std::exchange(servicesFolder, folder) != folder)
        localServices = std::make_shared<services::LocalServices>(folder);
    return *localServices;
}

std::string Driver::ConnectServices() {
    if (Options.Services == "off") return {};
    if (Options.Services.starts_with("http")) return Options.Services;
    if (Options.Services != "local") throw DriverError("The services are local, off or an http address");

    const auto shareClock = [&server = Services(), &clock = run->clock] {
        server.SetNow(std::chrono::sys_seconds(std::chrono::seconds(clock.UtcNow().ToUnixSeconds())));
        return true;
    };
    // Once right away, so that the server has the game's time before the first frame; after that
    // the loop repeats it in the input phase.
    shareClock();
    run->loop.Schedule(Phase::Input, shareClock);
    return Services().Url();
}

void Driver::Quit() {
    if (run) Options.Now = run->clock.Now();
    run.reset();
}

void Driver::Restart() {
    Start();
}

Engine& Driver::GetEngine() const {
    if (!run || !run->engine) throw DriverError("The game is not running");
    return *run->engine;
}

void Driver::Until(std::string_view menuOrId) {
    const auto isThere = [&] { return IsMenuOrPopup(menuOrId) ? IsOpen(menuOrId) : IsVisible(menuOrId); };
    if (!StepUntil(isThere)) {
        throw DriverError(
            fmt::format("\"{}\" did not come; the menu is \"{}\", the popup \"{}\"", menuOrId, Menu(), Popup()));
    }
}

void Driver::TapWhenReady(std::string_view id) {
    // The result can be ignored: if the wait was in vain, Tap throws and says why.
    StepUntil([&] { return CanTap(id); });
    Tap(id);
}

void Driver::SetClock(DateTime local) {
    // Called only for its exception, before `run` is used.
    GetEngine();
    run->clock.Set(local);
    Step();
}

Json Driver::Look() {
    Json view{{"menu", Menu()}, {"popup", Popup().empty() ? Json() : Json(Popup())}};
    LookAtLevel(view);
    LookAtBalances(view);
    view["texts"] = ToJson(Texts(), "text");
    view["buttons"] = ToJson(Buttons(), "id");
    // Taking empties the list, so an error shows up in one look and not in the next.
    view["errors"] = TakeErrors();
    return view;
}

std::vector<std::string> Driver::TakeErrors() {
    const std::lock_guard lock(errorsMutex);
    return std::exchange(errors, {});
}

void Driver::NoteError(LogLevel level, std::string_view message) {
    // A request that the game itself gave up, on leaving a screen or quitting, is no fault: nor is the server check
    // that says so.
    const bool givenUp =
        message.starts_with("[COMMON_NET_HTTP] The operation was canceled.") ||
        (message.find("[CheckServerVersion] Exception while checking server") != std::string_view::npos &&
         message.ends_with("The operation was canceled."));
    if (!Options.KeepErrors || givenUp) return;
    const std::lock_guard lock(errorsMutex);
    if (level >= LogLevel::Error) errors.emplace_back(message);
}

}  // namespace tessary::driver
