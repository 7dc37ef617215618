/*
 * Starts the game from the command line: the words are parsed, the data folder and runtime are set
 * up, the settings are loaded, and the engine runs until it returns the exit code. Any standard
 * exception on the way, a usage error included, is logged and becomes a failure code.
 */
#include <cstdlib>
#include <random>
#include <span>
#include <string_view>

#include "app/game.h"
#include "platform/log.h"
#include "platform/storage/data_folder.h"

namespace {

using namespace tessary;

struct Arguments {
    std::filesystem::path data;
    bool dev = false;
};

std::filesystem::path DefaultDataFolder() {
    // An unset and an empty variable are treated alike, and both fall back to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "letterfield";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/letterfield";
}

Arguments Parse(std::span<char*> words) {
    Arguments arguments{DefaultDataFolder()};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--dev") {
            arguments.dev = true;
        } else if (word == "--data" && i + 1 < words.size()) {
            // Takes the next word as well, so the folder is not parsed as an option.
            arguments.data = words[++i];
        } else {
            // Also reached when --data is the last word, with no folder after it.
            throw std::invalid_argument("usage: letterfield [--dev] [--data FOLDER]");
        }
    }
    return arguments;
}

int Play(const Arguments& arguments) {
    Log::SetConsoleLevel(arguments.dev ? LogLevel::Info : LogLevel::Warning);
    const DataFolder dataFolder(arguments.data);
    const Runtime runtime(Display::Window);

    Settings settings = app::LoadSettings(arguments.data);
    // Set after loading, so neither settings.conf nor the environment can decide it.
    settings.IsProduction = !arguments.dev;
    settings.Locale = Runtime::SystemLocale();
    Engine::Options options = app::DescribeGame();
    options.Output = Display::Window;

    FrameLoop loop;
    SystemClock clock;
    SeededRandom random(std::random_device{}());
    // The engine is a temporary, destroyed before the clock, the random source and the runtime
    // declared above it.
    return Engine(std::move(options), settings, clock, random).Run();
}

}  // namespace

int main(int count, char** words) {
    try {
        return Play(Parse({words, static_cast<size_t>(count)}));
    } catch (const std::exception& error) {
        tessary::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
