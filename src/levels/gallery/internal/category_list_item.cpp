/*
 * Fills a category row and animates its change to another category. Init stores the category and
 * the save, and the drawing methods then read both from the members. The first picture and band
 * show the resting state, while the second pair is active just for the length of a change. When
 * the change ends, ShowCategory gives the first pair the new look and hides the second.
 */
#include "levels/gallery/internal/category_list_item.h"

namespace tessary::levels {

void CategoryListItemExposer::Init(CategoryPtr categoryConfiguration, const IUserSaveData& userSaveData) {
    category = std::move(categoryConfiguration);
    save = &userSaveData;
    // Reads the category and the save, so both must be stored before this call.
    UpdateProgressBar();
    CategoryName.SetText(texts->Get(category->LocalizationKeyName()));
    CategoryImageCount.SetText(texts->Get("Category_Item_Description", "**", std::ssize(category->Levels())));
    ShowCategory();
}

void CategoryListItemExposer::ShowCategory() const {
    CategoryImage.SetPicture(CategoryLook::Picture(*category));
    CategoryImage.Set("x", 0);
    CategoryImage.SetAlpha(1);
    CategoryImage2.SetActive(false);
    BackgroundImage.SetColor(look.AltColor(*category));
    TriangleImage.SetColor(look.MainColor(*category));
    FillImage.SetColor(look.MainColor(*category));
    FillImage.Set("shift", 0);
    FillImage2.SetActive(false);
}

void CategoryListItemExposer::UpdateProgressBar() const {
    const Completion completion = Completion::Of(*category, *save);
    ProgressBar.Set("value", completion.Fraction());
    CategoryCompletion.SetText(completion.ToString(*texts));
    CategoryCompletionWhenHeader.SetText(completion.ToString(*texts));

    // At 10 of 10 levels the fraction is 1 and the header takes the category's own colour; at 9 of
    // 10 it takes the defaults.
    const bool completed = completion.Fraction() >= 1;
    const Color own = look.MainColor(*category);
    ProgressBarWhenHeader.NumberTo("value", completion.Fraction(), BarSeconds);
    Tween::FromTo(ProgressBarWhenHeader.Get("fillColor").AsColor(), completed ? own : DefaultProgressBarColorWhenHeader,
                  BarSeconds, [bar = ProgressBarWhenHeader](Color color) { bar.Set("fillColor", color); });
    CategoryCompletionWhenHeader.ColorTo(completed ? own : DefaultProgressBarTextColorWhenHeader, BarSeconds);
}

void CategoryListItemExposer::ChangeCategory(CategoryPtr categoryConfiguration, bool leftToRight) {
    isPlayingAnimation.Set(true);
    // From here CategoryConfiguration returns the new category, though the old picture is still on
    // screen.
    category = std::move(categoryConfiguration);
    UpdateProgressBar();

    const double direction = leftToRight ? 1 : -1;
    CategoryImage2.SetPicture(CategoryLook::Picture(*category));
    // Left to right gives direction 1, so the new picture starts at -50 and moves to 0 while the
    // old one leaves towards the container's full width.
    CategoryImage2.Set("x", -direction * IncomingPictureDistance);
    CategoryImage2.SetAlpha(0);
    CategoryImage2.SetActive(true);
    FillImage2.SetColor(look.MainColor(*category));
    FillImage2.Set("shift", -direction);
    FillImage2.SetActive(true);

    // The bands arrive at 0.25 s and the old picture is gone at 0.5 s. The new one runs from 0.2
    // to 0.7 s, which ends the sequence.
    Sequence()
        .Insert(0, FillImage.NumberTo("shift", direction, BandSeconds))
        .Insert(0, FillImage2.NumberTo("shift", 0, BandSeconds))
        .Insert(0, BackgroundImage.ColorTo(look.AltColor(*category), BandSeconds))
        .Insert(0, CategoryImage.NumberTo("x", direction * CategoryImageContainer.Size().X, PictureSeconds))
        .Insert(0, CategoryImage.FadeTo(0, PictureSeconds))
        .Insert(IncomingPictureDelay, CategoryImage2.NumberTo("x", 0, PictureSeconds))
        .Insert(IncomingPictureDelay, CategoryImage2.FadeTo(1, PictureSeconds))
        .OnComplete([this] {
            // The resting look returns before the flag drops, so whoever waits on the flag finds
            // the row settled.
            ShowCategory();
            isPlayingAnimation.Set(false);
        });
}

}  // namespace tessary::levels
