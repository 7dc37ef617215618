/*
 * Gives the gallery's classes short ways to read progress, category looks and the menu state.
 * Completion is a plain pair of counts, worked out from a category and a save at the moment of the
 * call. GalleryProgress and HomeState read their injected sources afresh on each call, so their
 * owners need not keep copies. CategoryLook turns a category into its colours and picture.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "levels/catalogue/category_helper.h"
#include "levels/presentation/presentation_configuration.h"
#include "menus/navigation/menu_state.h"
#include "menus/popups/popup_state.h"
#include "platform/container/inject.h"

namespace tessary::levels {

struct Completion {
    int Done = 0;
    int Total = 0;

    static Completion Of(const ICategoryConfiguration& category, const IUserSaveData& save) {
        return {CategoryHelper::GetCategoryCompletedLevels(category, save), static_cast<int>(category.Levels().size())};
    }
    // The cast avoids whole-number division, so 3 of 4 gives 0.75. An empty category gives 0
    // instead of dividing by zero.
    double Fraction() const { return Total > 0 ? static_cast<double>(Done) / Total : 0; }
    std::string ToString(const framework::ILocalizationManager& texts) const {
        return texts.GetProgressStringFormat(Done, Total);
    }
};

/// The catalogue and the save, as a member of whatever shows them.
class GalleryProgress {
public:
    const IGameConfiguration& Catalogue() const { return *gameConfiguration->Value().Configuration; }
    // Refers into the current value, so fetch it again after a change of save instead of keeping
    // the reference.
    const IUserSaveData& Save() const { return *currentUserSave->Value().UserSaveData; }

    /// Null for a daily puzzle, which belongs to none.
    CategoryPtr CategoryOf(const ILevelConfiguration& level) const {
        const std::string& id = level.CategoryId();
        // Asks whether the category exists before fetching it, so callers must be ready for null.
        return Catalogue().ContainsCategory(id) ? Catalogue().GetCategoryConfiguration(id) : nullptr;
    }

private:
    Inject<IReadOnlyReactiveProperty<CurrentGameConfiguration>> gameConfiguration;
    Inject<IReadOnlyReactiveProperty<CurrentUserSaveData>> currentUserSave;
};

class CategoryLook {
public:
    Color MainColor(const ICategoryConfiguration& category) const { return Pick(colors->CategoryColors, category); }
    Color AltColor(const ICategoryConfiguration& category) const { return Pick(colors->CategoryAltColors, category); }
    static std::string Picture(const ICategoryConfiguration& category) {
        // The id has to begin with a number, or stoi throws. Leading zeros are lost: "07" gives
        // categories/Category_7.
        return Format("categories/Category_{0}", std::stoi(category.Id()));
    }

private:
    static Color Pick(const std::vector<Color>& palette, const ICategoryConfiguration& category) {
        // Indices count from 1, so index 1 takes entry 0. Index 0 wraps round to a huge position,
        // and at() throws rather than reading outside the palette.
        return palette.at(static_cast<size_t>(category.Index() - 1));
    }

    Inject<AllCategoryConfigurationScript> colors;
};

/// The gallery lies in the home menu, and acts only while nothing lies over it.
class HomeState {
public:
    bool IsOpen() const { return menuState->CurrentMenuState().Value().IsOpen(menus::MenuType::SplashMenu); }
    bool HasPopup() const { return !popups->CurrentPopupState().Value().IsClosed(); }
    bool IsInFront() const { return IsOpen() && !HasPopup(); }

    Observable<> OnOpen() const {
        // Sends for each reported state that has the home menu open, not just for the step from
        // closed to open. The lambda holds this object, which must outlive the subscription.
        return menuState->CurrentMenuState().Where([this] { return IsOpen(); }).AsUnit();
    }
    Observable<> OnChange() const {
        // Carries no value, so subscribers ask IsInFront or IsOpen again.
        return Merge(menuState->CurrentMenuState().AsUnit(), popups->CurrentPopupState().AsUnit());
    }

private:
    Inject<menus::ICurrentMenuStateController> menuState;
    Inject<menus::IPopupController> popups;
};

}  // namespace tessary::levels
