#include "levels/gallery/internal/category_list_item.h"

namespace tessary::levels {

void CategoryListItemExposer::Init(CategoryPtr categoryConfiguration, const IUserSaveData& userSaveData) {
    category = std::move(categoryConfiguration);
    save = &userSaveData;
    UpdateProgressBar();
    categoryName.SetText(texts->Get(category->LocalizationKeyName()));
    categoryImageCount.SetText(texts->Get("Category_Item_Description", "**", std::ssize(category->Levels())));
    ShowCategory();
}

void CategoryListItemExposer::ShowCategory() const {
    categoryImage.SetPicture(CategoryLook::Picture(*category));
    categoryImage.Set("x", 0);
    categoryImage.SetAlpha(1);
    categoryImage2.SetActive(false);
    backgroundImage.SetColor(look.AltColor(*category));
    triangleImage.SetColor(look.MainColor(*category));
    fillImage.SetColor(look.MainColor(*category));
    fillImage.Set("shift", 0);
    fillImage2.SetActive(false);
}

void CategoryListItemExposer::UpdateProgressBar() const {
    const Completion completion = Completion::Of(*category, *save);
    progressBar.Set("value", completion.Fraction());
    categoryCompletion.SetText(completion.ToString());
    categoryCompletionWhenHeader.SetText(completion.ToString());

    const bool completed = completion.Fraction() >= 1;
    const Color own = look.MainColor(*category);
    progressBarWhenHeader.NumberTo("value", completion.Fraction(), BarSeconds);
    Tween::FromTo(progressBarWhenHeader.Get("fillColor").AsColor(), completed ? own : defaultProgressBarColorWhenHeader,
                  BarSeconds, [bar = progressBarWhenHeader](Color color) { bar.Set("fillColor", color); });
    categoryCompletionWhenHeader.ColorTo(completed ? own : defaultProgressBarTextColorWhenHeader, BarSeconds);
}

void CategoryListItemExposer::ChangeCategory(CategoryPtr categoryConfiguration, bool leftToRight) {
    isPlayingAnimation.Set(true);
    category = std::move(categoryConfiguration);
    UpdateProgressBar();

    const double direction = leftToRight ? 1 : -1;
    categoryImage2.SetPicture(CategoryLook::Picture(*category));
    categoryImage2.Set("x", -direction * IncomingPictureDistance);
    categoryImage2.SetAlpha(0);
    categoryImage2.SetActive(true);
    fillImage2.SetColor(look.MainColor(*category));
    fillImage2.Set("shift", -direction);
    fillImage2.SetActive(true);

    Sequence()
        .Insert(0, fillImage.NumberTo("shift", direction, BandSeconds))
        .Insert(0, fillImage2.NumberTo("shift", 0, BandSeconds))
        .Insert(0, backgroundImage.ColorTo(look.AltColor(*category), BandSeconds))
        .Insert(0, categoryImage.NumberTo("x", direction * categoryImageContainer.Size().X, PictureSeconds))
        .Insert(0, categoryImage.FadeTo(0, PictureSeconds))
        .Insert(IncomingPictureDelay, categoryImage2.NumberTo("x", 0, PictureSeconds))
        .Insert(IncomingPictureDelay, categoryImage2.FadeTo(1, PictureSeconds))
        .OnComplete([this] {
            ShowCategory();
            isPlayingAnimation.Set(false);
        });
}

}  // namespace tessary::levels
