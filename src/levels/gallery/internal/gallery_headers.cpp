/*
 * Keeps the gallery's headers in step with the save, the current category and the player's wins.
 * The overall header sums up the playable categories and slides away or back on request. The
 * header of an open category is filled by SetData, and Animate then moves its bar if a win was
 * noted for that category. The celebration text gets its colour from the current category and its
 * words on entry to the celebration state.
 */
#include "levels/gallery/internal/gallery_headers.h"

namespace tessary::levels {

void CategoryMenuHeaderExposer::Start() {
    Merge(saves->AsUnit(), categories->PlayableCategories().AsUnit())
        .SkipUntil(*loadingCompleted)
        .Subscribe([this] { UpdateProgression(); })
        .AddTo(Disposable);
}

void CategoryMenuHeaderExposer::UpdateProgression() const {
    // Done comes from the save's own count and Total starts at 0, to be summed from the playable
    // categories below.
    Completion overall{progress.Save().NbLevels()};
    for (const OptionalCategory& category : categories->PlayableCategories().Value())
        overall.Total += static_cast<int>((*category)->Levels().size());
    progressBar.Set("value", overall.Fraction());
    completion.SetText(overall.ToString(*texts));
}

void GalleryHeaderController::InitializeController() {
    // Moves the header up by its own height, so its lower edge ends where its upper edge was at y
    // 0.
    wantToHide->Subscribe([this] { header->NumberTo("y", -header->Size().Y, SlideSeconds); }).AddTo(Disposable);
    wantToShow->Subscribe([this] { header->NumberTo("y", 0, SlideSeconds); }).AddTo(Disposable);
}

void LevelListController::InitializeController() {
    // Coming home from a level leaves the category as it was, but not its count.
    Merge(categories->CurrentCategory().AsUnit(), home.OnOpen())
        .Subscribe([this] {
            const OptionalCategory category = categories->CurrentCategory().Value();
            if (!category || !home.IsOpen()) return;
            // SetData must come first: it reads the noted start of the bar, which Animate erases.
            SetData(**category);
            Animate(**category);
        })
        .AddTo(Disposable);
    newLevelCompleted->Subscribe([this](const EndGameResult& result) { NoteCompletion(*result.CompletedLevel); })
        .AddTo(Disposable);
}

void LevelListController::NoteCompletion(const ILevelConfiguration& level) {
    const CategoryPtr category = progress.CategoryOf(level);
    // A level that belongs to no category has no bar to move.
    if (!category) return;
    const Completion now = Completion::Of(*category, progress.Save());
    double& start = animations.try_emplace(category->Id(), now.Fraction()).first->second;
    start -= Completion{1, now.Total}.Fraction();
}

void LevelListController::SetData(const ICategoryConfiguration& category) const {
    const Completion completion = Completion::Of(category, progress.Save());
    header->CategoryName.SetText(texts->Get(category.LocalizationKeyName()));
    header->ProgressionText.SetText(texts->Get("Level_List_Completion", "{0}/{1}",
                                               texts->GetNumberStringFormat(completion.Done),
                                               texts->GetNumberStringFormat(completion.Total)));

    const auto pending = animations.find(category.Id());
    // A tween still running from an earlier visit would overwrite the value set next.
    header->Progressbar.KillTweens();
    header->Progressbar.Set("value", pending == animations.end() ? completion.Fraction() : pending->second);
}

void LevelListController::Animate(const ICategoryConfiguration& category) {
    // Erase returns 1 if a start was noted and 0 if not, so one note leads to one animation and
    // later visits show a still bar.
    if (animations.erase(category.Id())) headerAnimation->Animate(Completion::Of(category, progress.Save()).Fraction());
}

void CategoryCompletedAnimationController::InitializeController() {
    categories->CurrentCategory()
        .Subscribe([this](const OptionalCategory& category) {
            // Without a category the text keeps its last colour.
            if (category) exposer->CongratulationText.SetColor(look.MainColor(**category));
        })
        .AddTo(Disposable);
    animator->BaseLayerCompleteCategoryEnterSubject()
        .Subscribe([this] {
            const std::string key = Format("CategoryCompletedTitle_{0}", random->Range(0, TitleCount));
            exposer->CongratulationText.SetText(texts->Get(key));
        })
        .AddTo(Disposable);
}

}  // namespace tessary::levels
