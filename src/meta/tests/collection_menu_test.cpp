/*
 * Drives the finished game through its service container and compares the avatar and image
 * collections with the pictures, names and menu texts that depend on them. The first test reads
 * the loaded avatar categories and looks up what their identifiers and items refer to. The second
 * changes image progress through the debug controller, then opens the menu and reads what it
 * shows. Both resolve services after Launch, since the collections belong to the running game.
 */
#include <gmock/gmock.h>

#include "economy/testing/economy_test.h"
#include "framework/localization/localization_manager.h"
#include "menus/navigation/menu_state.h"
#include "meta/collections/avatars.h"
#include "meta/collections/internal/collection_localization_service.h"
#include "platform/engine/services.h"

namespace tessary::meta {
namespace {

using CollectionsInTheGame = economy::EconomyTest;

TEST_F(CollectionsInTheGame, EveryAvatarHasItsPictureAndNameAndFitsTheWelcomePack) {
    Launch();
    const auto& categories = Resolve<ICollectionService>(CollectionType::Avatar).GetCollection().Categories;
    const auto& names = Resolve<CollectionLocalizationService>();
    EXPECT_EQ(names.GetCollectionName(CollectionType::Avatar, "Pets"), "Pets");
    EXPECT_EQ(names.GetCollectionName(CollectionType::Image, "Oceans"), "Oceans");
    EXPECT_EQ(categories.at(0).Identifier, "Default");
    EXPECT_TRUE(categories.at(0).IsCompleted());
    for (const CollectionCategoryInfo& category : categories) {
        SCOPED_TRACE(category.Identifier);
        // Compares addresses, so an Index that is repeated or out of step with the category's
        // position fails even if two categories hold equal data.
        EXPECT_EQ(&categories.at(category.Index), &category);
        EXPECT_NO_THROW(AvatarCategoryTypeHelper::CollectionGetCategoryType(category.Identifier));
        EXPECT_TRUE(Resolve<framework::ILocalizationManager>().HasKey("Avatar_Collection_" + category.Identifier));
        for (int i = 0; i < std::ssize(category.Items); ++i) {
            EXPECT_TRUE(Resolve<IAssets>().HasPicture("avatars/" + AvatarFragment{&category, i}.AvatarId())) << i;
            EXPECT_LE(category.Items[i].Target, 6U);
        }
    }
}

TEST_F(CollectionsInTheGame, TheImageMenuListsTheOpenCategoriesAndLeadsHome) {
    Launch();
    auto& images = Resolve<IDebugConsoleCollectionController>(CollectionType::Image);
    // These changes come before the transition, so the menu opens on them: item 1 at 2 has to read
    // 2/3, and item 2 at 4 has to read COMPLETE.
    images.SetCollectionCategoryItemProgress(0, 1, 2);
    images.SetCollectionCategoryItemProgress(0, 2, 4);
    images.SetCollectionCategoryVisibility(1, false);
    Resolve<menus::ICurrentMenuStateController>().TransitionToMenu(menus::MenuType::CollectionMenu);
    Until("CollectionMenu");

    for (const char* text : {"Seasons", "2/3", "COMPLETE", "Oceans"}) EXPECT_TRUE(Shows(text)) << text;
    for (const char* text : {"Landmarks", "0/2"}) EXPECT_FALSE(Shows(text)) << text;
    Back();
    Until("SplashMenu");
}

}  // namespace
}  // namespace tessary::meta
