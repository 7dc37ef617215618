/*
 * Fills two layouts, one for choices and one for notices, from two tables keyed by popup kind, and
 * puts sample values into two special popups. BindLayouts walks the same tables, so one row both
 * registers a kind and describes its content. When the popup state turns to Opening, Fill finds
 * the row and writes glyph, picture and texts before the popup counts as opened. Clicks on the
 * choice's buttons travel the other way: they become a WantToHidePopup, and the reason for an
 * accept depends on whether a rewarded video is ready at that moment.
 */
#include "menus/popups/internal/shared_popups_controller.h"

#include <algorithm>

#include "backend/web/web_services.h"
#include "menus/popups/popup_routes.h"

namespace tessary::menus {
namespace {

using enum PopupType;
using enum ChoicePopupButtonsConfiguration;

// The message key passes through MessageOf, which may fill in placeholders or pick another key, so
// the row alone does not settle the final text.
struct Choice {
    PopupType Kind;
    const char* Glyph;
    const char* MessageKey;
};

/// A choice without a glyph offers a video, and is headed by the picture of one.
constexpr Choice Choices[] = {
    {InGameRewarded, "", "InGame_Reward_Popup_Text"},
    {UnlockLevelRewardedAd, "", "UnlockLevelByWatchingAdPopup_text"},
    {ApplicationQuit, "exit_to_app", "Splash_ConfirmExitGameDescription"},
    {ConfirmChangeLanguage, "language", "Confirmation_Change_Language_Popup_Text"},
    {DailyRewardAskNotifications, "notifications_active", "Daily_Reward_Ask_Notifications_Popup_Text"},
    {ReinitSaveAskConfirm, "refresh", "ReinitSave_Ask_Confirm_Desc"},
};

// Decides both the picture in Fill and the readiness check in AcceptReason. The empty glyph in the
// table is not what is tested, so a new video choice needs its kind added here as well as a row
// above.
constexpr bool OffersVideo(PopupType kind) {
    return kind == InGameRewarded || kind == UnlockLevelRewardedAd;
}

// A row for a popup that only informs and has a single button. Rows that leave out the last field
// get the common button label; ReinitSaveConfirm is the one that brings its own.
struct Notice {
    PopupType Kind;
    const char* Glyph;
    /// Null when the feature writes the texts.
    const char* MessageKey;
    const char* ButtonKey = "Notification_Popup_Ok_Button";
};

// The two Unavailable rows name the text for a device that is online; MessageOf swaps in another
// key when there is no connection.
constexpr Notice Notices[] = {
    {InGameRewardedUnavailable, "videocam_off", "WarningPopup_BonusVideo_NoVideoLeft"},
    {UnlockLevelRewardedAdUnavailable, "videocam_off", "WarningPopup_BonusVideo_NoVideoLeft"},
    {RewardedAdErrorDefault, "videocam_off", "WarningPopup_BonusVideo_Error"},
    {RewardedAdErrorDailyReward, "videocam_off", "WarningPopup_BonusVideo_Error"},
    {MustCompleteMoreLevels, "lock", "LevelMenu_Popup_MustCompleteMoreLevels_Text"},
    {IOSApplicationSettingNotificationsAreDisabled, "notifications_off",
     "OptionMenu_iOSApplicationSettingNotificationsAreDisabled_PopupText"},
    {ReinitSaveConfirm, "check", "ReinitSave_Confirm_Desc", "ReinitSave_Confirm_Ok"},
    {ProfileError, "priority_high", nullptr},
    {LeaderboardError, "cloud_off", "Leaderboard_Menu_Error_Popup_Unknown"},
    {DailyPuzzleErrorPopup, "priority_high", "Daily_Puzzle_Menu_Error_Popup_Unknown"},
};

}  // namespace

// Many kinds point at the same root id, so the scene item is shared and keeps what the last popup
// wrote into it. That is why Fill has to run at each opening.
void SharedPopupsController::BindLayouts(Container& container) {
    for (const Choice& row : Choices) BindPopupLayout(container, row.Kind, "Popup/Choice");
    for (const Notice& row : Notices) BindPopupLayout(container, row.Kind, "Popup/Notification/Root");
    BindPopupLayout(container, TripleStars, "Popup/TripleStars");
    BindPopupLayout(container, TimedDiscount, "Popup/TimedDiscount");
}

void SharedPopupsController::InitializeController() {
    // The kind is compared with itself, so only the transition is tested and the opening of any
    // popup passes. Fill then ignores the kinds it has no row or sample for.
    popups->CurrentPopupState()
        .Where([](const PopupState& state) { return state.IsOpening(state.CustomInfo); })
        .Subscribe([this](const PopupState& state) { Fill(state.CustomInfo); })
        .AddTo(Disposable);
    // The accept reason is worked out anew at each click rather than once at subscription, because
    // a video can become ready, or stop being so, while the popup is on screen. Decline needs no
    // check and maps to a constant.
    Merge(choice->AcceptButton().OnClickAsObservable().Select([this] { return AcceptReason(); }),
          choice->DeclineButton().OnClickAsObservable().To(PopupClosingReason::Decline))
        .Subscribe([this](PopupClosingReason reason) { Emit(WantToHidePopup{reason}); })
        .AddTo(Disposable);
}

// Looks the kind up in both tables in turn. A kind found in neither, and not one of the two
// samples, leaves the layouts untouched.
void SharedPopupsController::Fill(PopupType kind) {
    if (const auto* row = std::ranges::find(Choices, kind, &Choice::Kind); row != std::end(Choices)) {
        choice->Set("glyph", row->Glyph);
        // The picture must be removed explicitly for choices without a video, or the one from an
        // earlier video offer would still be there in the shared layout.
        OffersVideo(kind) ? choice->SetChoicePopupDescriptionImage(ChoicePopupPrefabsEnum::DescriptionVideoImage)
                          : choice->RemoveDescriptionImage();
        SetChoiceButtons(kind);
        choice->SetChoicePopupTexts(MessageOf(kind, row->MessageKey));
    }
    if (const auto* row = std::ranges::find(Notices, kind, &Notice::Kind); row != std::end(Notices)) {
        notice->Set("glyph", row->Glyph);
        // ProfileError stops here: its glyph is set, but message and button label stay as the
        // feature wrote them. Writing them here would overwrite those texts.
        if (!row->MessageKey) return;
        noticeText->SetText(MessageOf(kind, row->MessageKey));
        noticeButtonText->SetText(localization->Get(row->ButtonKey));
    }
    // Only the debug panel opens these two, so they show a sample.
    if (kind == TripleStars) tripleStars->SetTripleStars(1);
    if (kind == TimedDiscount) timedDiscount->SetTimedDiscount({economy::TimedDiscountType::RevealWord, 15});
}

void SharedPopupsController::SetChoiceButtons(PopupType kind) const {
    switch (kind) {
        case InGameRewarded: return choice->SetButtonsConfiguration(AcceptAndCloseButton);
        case UnlockLevelRewardedAd: return;  // It keeps the buttons of the choice before it.
        case ReinitSaveAskConfirm:
            // These labels replace the general ones. The overload without labels writes the
            // general pair again, so they do not linger once another choice sets its buttons.
            return choice->SetButtonsConfiguration(AcceptAndDeclineButton,
                                                   localization->Get("ReinitSave_Ask_Confirm_Yes"),
                                                   localization->Get("ReinitSave_Ask_Confirm_No"));
        default: return choice->SetButtonsConfiguration(AcceptAndDeclineButton);
    }
}

// Turns a table key into the final text. Kinds without a case of their own get the plain
// translation of the key.
std::string SharedPopupsController::MessageOf(PopupType kind, std::string_view key) const {
    switch (kind) {
        case InGameRewardedUnavailable:
        case UnlockLevelRewardedAdUnavailable:
            // The connection is checked while the popup is being filled, so the text reflects the
            // state at opening and does not change if the network returns while it is shown.
            return localization->Get(backend::InternetReachableHelper::IsInternetConnected(*device)
                                         ? key
                                         : "WarningPopup_BonusVideo_NoInternet");
        case ConfirmChangeLanguage:
            // The language name is itself a translation: the key is "Language_" followed by what
            // GetLanguage returns, and the result goes into {0}.
            return localization->Get(key, "*Would you like to play in {0}?*",
                                     localization->Get("Language_" + languageConfirmation->GetLanguage()));
        case MustCompleteMoreLevels: {
            const auto& clicked = levelList->LastClickedLevel();
            const levels::LevelPtr level = clicked.HasValue() ? clicked.Value().LevelConfiguration : nullptr;
            // A level that requires 12 completed levels, with NbLevels at 9, gives 3. Without a
            // clicked level, or with one that has no configuration, the count is 0 and the plural
            // text is used.
            const int missing = level ? level->RequiredCompletedLevels() - save->Value().UserSaveData->NbLevels() : 0;
            // The table has no plural forms: one level has a text of its own, and falls back on the plural.
            if (missing == 1)
                return localization->GetWithOrWithoutSuffix(key, "One", "Must complete {0} more levels!", {"1"});
            return localization->Get(key, "Must complete {0} more levels!", missing);
        }
        default: return localization->Get(key);
    }
}

// Example: accepting InGameRewarded with no video ready gives AcceptError, while accepting
// ApplicationQuit gives Accept whatever the video state. The state must be Opened as well, since
// CustomInfo holds a kind even when no popup is open; its default is InGameRewarded.
PopupClosingReason SharedPopupsController::AcceptReason() const {
    const PopupState& state = popups->CurrentPopupState().Value();
    const bool offersVideo = state.IsOpened(state.CustomInfo) && OffersVideo(state.CustomInfo);
    return offersVideo && !rewardedVideo->IsRewardedVideoReady().Value() ? PopupClosingReason::AcceptError
                                                                         : PopupClosingReason::Accept;
}

}  // namespace tessary::menus
