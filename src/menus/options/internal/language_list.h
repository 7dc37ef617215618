#pragma once

#include <string>

#include "framework/core/controller.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "ui/buttons/button_scripts.h"
#include "ui/lists/recycler.h"

namespace tessary::menus {

struct LanguagePanelItemClickSignal {
    std::string Id;
};

struct LanguagePanelItemModel {
    /// The language's code.
    std::string Id;
    std::string LanguageLocalisationKey;
};

enum class LanguagePanelItemVisualState { Selected, NotSelected };

/// The script of a `LanguageRow`. The selected row cannot be tapped.
class LanguagePanelItemExposer final : public ui::FeedbackButtonScript {
public:
    void Init(const LanguagePanelItemModel& language, LanguagePanelItemVisualState visualState);

private:
    Text languageName = Find("languageName");
    Inject<framework::ILocalizationManager> localization;
};

/// The rows of the language panel.
class LanguagePanelRecyclerService final : public Emits<LanguagePanelItemClickSignal> {
public:
    /// Lists the game's languages, the selected one first.
    void RefreshRecycler(const std::string& selectedLanguageId);
    void ClearRecycler() {
        if (!recycler->Data().empty()) recycler->RepopulateList({});
    }

private:
    using LangagePanelRecycler = ui::ItemAsyncRecycler<LanguagePanelItemExposer, LanguagePanelItemModel>;

    void Fill(const LangagePanelRecycler::Item& item, bool selected);

    Inject<framework::IAvailableGameLanguagesService> languages;
    Inject<LangagePanelRecycler> recycler{"LanguagePanelMenu/List"};
};

}  // namespace tessary::menus
