/*
 * Fills the rows of the language panel and reports taps on them. RefreshRecycler builds one model
 * per available language and hands them to the recycler, which calls back into Fill for each row;
 * Fill sets up the row's look and turns its click into a signal carrying the language code.
 */
#include "menus/options/internal/language_list.h"

#include <algorithm>
#include <vector>

namespace tessary::menus {

using enum LanguagePanelItemVisualState;

void LanguagePanelItemExposer::Init(const LanguagePanelItemModel& language, LanguagePanelItemVisualState visualState) {
    languageName.SetText(localization->Get(language.LanguageLocalisationKey));
    Set("flag", "flag-" + language.Id);
    Set("selected", visualState == Selected);
    SetInteractable(visualState == NotSelected);
}

void LanguagePanelRecyclerService::RefreshRecycler(const std::string& selectedLanguageId) {
    std::vector<LanguagePanelItemModel> items;
    for (const std::string& code : languages->AvailableGameLanguages())
        items.push_back({code, "Options_Language_" + code});
    // Captures the code by value, because the row callback below keeps this predicate after the
    // method has returned.
    const auto isSelected = [selectedLanguageId](const LanguagePanelItemModel& item) {
        return item.Id == selectedLanguageId;
    };
    // Moves the selected language to the front and keeps the others in order: en, de, fr with fr
    // selected becomes fr, en, de. An unknown code leaves the order as it was.
    std::ranges::stable_partition(items, isSelected);

    recycler->UpdateItemView = [this, isSelected](const auto& item) { Fill(item, isSelected(item.Model)); };
    recycler->RepopulateList(std::move(items));
}

void LanguagePanelRecyclerService::Fill(const LangagePanelRecycler::Item& item, bool selected) {
    item.View.Init(item.Model, selected ? Selected : NotSelected);
    // The subscription is tied to the item's token, not to this service, so it lasts no longer
    // than the row's use for this language.
    item.View.OnClickAsObservable()
        .Subscribe([this, id = item.Model.Id] { Emit(LanguagePanelItemClickSignal{id}); })
        .AddTo(item.Token);
}

}  // namespace tessary::menus
