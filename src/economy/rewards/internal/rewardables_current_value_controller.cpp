/*
 * Loads the won themes when startup reports that loading is complete, and adds each theme that the
 * daily reward stream delivers. Both paths end by publishing the new list through `themes`. Add
 * rewrites the whole file from the list in memory, so Load has to run before it.
 */
#include "economy/rewards/internal/rewardables_current_value_controller.h"

#include "platform/storage/data_folder.h"

namespace tessary::economy {
namespace {

struct ThemeJson {
    int Id = 0;

    void Fields(JsonFields& json) { json("id", Id); }
};

struct ThemeSaveJson {
    std::vector<ThemeJson> AllTheme;

    void Fields(JsonFields& json) { json("AllTheme", AllTheme); }
};

// The nesting gives the file its shape: {"Theme":{"AllTheme":[{"id":3}]}}. Changed keys would no
// longer match existing saves.
struct RewardablesSaveJson {
    ThemeSaveJson Theme;

    void Fields(JsonFields& json) { json("Theme", Theme); }
};

std::string RewardablesPath() {
    return PersistentDataPath("rewardables.json");
}

}  // namespace

void RewardablesCurrentValueController::InitializeController() {
    loadingCompleted->Subscribe([this] { Load(); }).AddTo(Disposable);
    dailyRewards
        ->Subscribe([this](const Rewardable& reward) {
            if (const auto* theme = reward->As<Theme>()) Add(*theme);
        })
        .AddTo(Disposable);
}

void RewardablesCurrentValueController::Load() {
    std::vector<Theme> won;
    const auto save = io->ReadJsonFileOrDefault<RewardablesSaveJson>(RewardablesPath());
    for (const ThemeJson& theme : save.Theme.AllTheme) won.emplace_back(theme.Id);
    themes.SetAndForceNotify(std::move(won));
}

void RewardablesCurrentValueController::Add(const Theme& theme) {
    std::vector<Theme> won = themes.Value();
    won.push_back(theme);

    RewardablesSaveJson save;
    for (const Theme& each : won) save.Theme.AllTheme.push_back({each.Id});
    // A failed write is logged, and the theme still joins the list for this session.
    io->WriteJsonFile(save, RewardablesPath()).LogIfException();
    themes.SetAndForceNotify(std::move(won));
}

}  // namespace tessary::economy
