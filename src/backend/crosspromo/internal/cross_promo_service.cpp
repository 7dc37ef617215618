/*
 * Fetches a promotion schedule, decides whether this player may see it, downloads its picture and
 * later shows it. InitializeAsync has to come first, because it fills the schedule and starts the
 * download that DisplayAsync relies on. The schedule and the picture live in the service and are
 * gone after a restart, while the display count, the click and the audience draw are kept in
 * preferences and outlast it. Both operations turn exceptions into InnerException, so the helpers
 * below them are free to throw.
 */
#include <optional>

#include "backend/crosspromo/cross_promo.h"
#include "backend/crosspromo/internal/cross_promo_overlay.h"
#include "backend/http/http_service.h"
#include "backend/http/response_base.h"
#include "backend/http/service_tags.h"
#include "backend/http/text_form.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"
#include "platform/time/clock.h"

namespace tessary::backend::cross_promo {
namespace {

// The last three belong to the schedule that the first names.
constexpr auto ScheduleIdKey = "cross_promo_config_id";
// Counts displays that were started, whether or not the player saw them through.
constexpr auto DisplayCountKey = "cross_promo_config_display_count";
constexpr auto ClickedIdKey = "cross_promo_clicked_config_id";
constexpr auto DisplayChanceKey = "cross_promo_display_chance";

enum class Platform { Unknown = 0, Android = 1, Ios = 2 };

struct GetActiveOrComingSchedulesRequest {
    std::string GameId;
    Language GameLanguage;
    Platform DevicePlatform;
    void Fields(JsonFields& json) { json("gid", GameId)("lg", GameLanguage)("p", DevicePlatform); }
};

// The name is compared in lower case, so "iOS" matches. Other platforms are sent as Unknown and
// not refused here.
Platform PlatformOf(const IDevice& device) {
    const std::string name = ToLower(device.PlatformName());
    return name == "android" ? Platform::Android : name == "ios" ? Platform::Ios : Platform::Unknown;
}

// A missing key gives nullopt, which equals no schedule's id, so it cannot be mistaken for a
// stored 0.
std::optional<int> StoredId(const char* key) {
    return PreferenceStore::HasKey(key) ? std::optional(PreferenceStore::GetInt(key)) : std::nullopt;
}

void LogError(const std::string& message, const std::exception& error) {
    Log::Error("[CROSS_PROMO] {}, exception={}", message, error.what());
}

class CrossPromoService final : public ICrossPromoService {
public:
    // Without the production flag the service talks to Stage, not to Dev or Local.
    CrossPromoService(std::string gameId, bool isProductionEnvironment, Language language, TimeSpan timeout)
        : gameId(std::move(gameId)),
          language(language),
          environment(isProductionEnvironment ? Environment::Prod : Environment::Stage),
          timeout(timeout) {}

    Task<Result<InitializeError>> InitializeAsync(CancellationToken token) override {
        using Outcome = Result<InitializeError>;
        if (isInitialized) co_return Outcome::Err(InitializeError::AlreadyInitialized);
        try {
            const auto schedule = co_await FetchSchedule(token);
            const auto refusal = schedule ? Adopt(*schedule) : InitializeError::NoCrossPromoAvailable;
            // Set even if the player was refused, so the next call answers AlreadyInitialized. An
            // exception from the fetch or from Adopt skips this line, which is what makes another
            // attempt possible.
            isInitialized = true;
            if (refusal) co_return Outcome::Err(*refusal);
            // Not awaited, so Ok can come back before the picture is there, and until it is
            // DisplayAsync answers TextureNotDownloaded. The caller's token still governs the
            // download.
            DownloadPicture(crossPromoSchedule.ImageUrl, token).Forget();
            co_return Outcome::Ok();
        } catch (const std::exception& error) {
            LogError("Initialize error", error);
            Log::Exception(error);
            co_return Outcome::Err(InitializeError::InnerException);
        }
    }

    Task<Result<DisplayResult, DisplayError>> DisplayAsync(CancellationToken token) override {
        using Outcome = Result<DisplayResult, DisplayError>;
        if (const auto refusal = ReasonNotToDisplay()) co_return Outcome::Err(*refusal);
        try {
            // Counted before the overlay opens, so a display that fails or is cancelled uses up
            // one of the allowed ones as well.
            PrefsHelper::SetAndSaveInt(DisplayCountKey, PreferenceStore::GetInt(DisplayCountKey) + 1);
            const Task<DisplayStatus> choice = ShowOverlay(crossPromoSchedule, *cachedTexture, token);
            // Sent before the player's choice is awaited, so the report does not depend on how or
            // when the overlay ends.
            ReportImpression(crossPromoSchedule.ImpressionUrl).Forget();
            const DisplayStatus status = co_await choice;
            if (status == DisplayStatus::Clicked) {
                // Saved before the link opens, so the click is remembered even if opening it
                // throws.
                PrefsHelper::SetAndSaveInt(ClickedIdKey, crossPromoSchedule.Id);
                urlOpener->OpenUrl(crossPromoSchedule.ClickUrl);
            }
            co_return Outcome::Ok({status, PreferenceStore::GetInt(ScheduleIdKey)});
        } catch (const std::exception& error) {
            LogError("Display error", error);
            Log::Exception(error);
            co_return Outcome::Err(DisplayError::InnerException);
        }
    }

private:
    // Gives nullopt when the backend has no promotion, and otherwise the first schedule of the
    // reply, ignoring the rest. An Ok without schedules or an unknown status throws, which
    // InitializeAsync answers as InnerException.
    Task<std::optional<CrossPromoSchedule>> FetchSchedule(CancellationToken token) {
        const auto request = HttpRequestContext::PostJson(
            AddressOf(Host::User, environment, *settings) + "/CrossPromo/GetActiveOrComingSchedules",
            SerializeJson(GetActiveOrComingSchedulesRequest{gameId, language, PlatformOf(*device)}), timeout, {},
            QueryStringTagHelper::GetGameIdTag(gameId));
        const HttpResponseContext response = co_await httpService.SendAsync(request, token);
        const auto reply = ResponseBase<ResponseBaseStatus, GetActiveOrComingSchedulesResponse>::Open(response.Body);
        switch (reply.Status) {
            case GetActiveOrComingSchedulesStatus::NoActiveCrossPromo: co_return std::nullopt;
            case GetActiveOrComingSchedulesStatus::Ok:
                if (reply.Schedules.empty()) throw std::runtime_error("The reply has no schedule");
                co_return reply.Schedules.front();
        }
        throw std::out_of_range("Status");
    }

    /// Answers why this player will not see the schedule, if there is a reason.
    std::optional<InitializeError> Adopt(const CrossPromoSchedule& schedule) {
        // Must come first, because HasReachedDisplayCap and WasClicked compare against this member
        // and not against the argument.
        crossPromoSchedule = schedule;
        const std::optional<int> storedId = StoredId(ScheduleIdKey);
        // The stored count belongs to the stored id, so it is consulted only if that is the same
        // schedule. Otherwise a new schedule would be refused for the displays of the old one.
        if (storedId == schedule.Id && HasReachedDisplayCap()) return InitializeError::MaxDisplayCountReached;
        if (WasClicked()) return InitializeError::AlreadyClicked;

        // When the stored id is 7 and schedule 8 arrives, the count, the click and the draw of 7
        // are dropped, and 8 starts afresh.
        if (storedId && storedId != schedule.Id) {
            for (const char* key : {ScheduleIdKey, ClickedIdKey, DisplayCountKey, DisplayChanceKey})
                PrefsHelper::DeleteAndSave(key);
        }
        PrefsHelper::SetAndSaveInt(ScheduleIdKey, schedule.Id);

        // Drawn once, so a player stays in or out of the audience for the whole life of a schedule.
        if (!PreferenceStore::HasKey(DisplayChanceKey))
            PrefsHelper::SetAndSaveFloat(DisplayChanceKey, static_cast<float>(random->Value()));
        // With a share of 30, a draw of 0.25 is let in and one of 0.35 is not. The share is
        // compared anew at each initialization, so the same draw can fall on the other side if the
        // backend changes it.
        if (PreferenceStore::GetFloat(DisplayChanceKey) <= schedule.AudienceShare / 100) return std::nullopt;
        return InitializeError::UserNotElected;
    }

    // The first reason that applies wins. A player whom the draw left out has no picture, as
    // InitializeAsync starts no download for them, and so gets TextureNotDownloaded at best.
    std::optional<DisplayError> ReasonNotToDisplay() const {
        if (!isInitialized) return DisplayError::NotInitialized;
        if (!StoredId(ScheduleIdKey)) return DisplayError::NoCrossPromoAvailable;
        if (HasReachedDisplayCap()) return DisplayError::MaxDisplayCountReached;
        if (WasClicked()) return DisplayError::AlreadyClicked;
        if (!cachedTexture) return DisplayError::TextureNotDownloaded;
        // The dates are checked at display time and not in Adopt, so a coming schedule can be
        // fetched and its picture loaded ahead. Both limits are inclusive.
        if (crossPromoSchedule.StartDateUtc > clock->UtcNow()) return DisplayError::NotStarted;
        if (crossPromoSchedule.EndDateUtc < clock->UtcNow()) return DisplayError::AlreadyEnded;
        return std::nullopt;
    }

    bool HasReachedDisplayCap() const {
        // With a cap of 3, a count of 2 still passes and a count of 3 does not.
        return PreferenceStore::GetInt(DisplayCountKey) >= crossPromoSchedule.MaxImpressionCount;
    }
    bool WasClicked() const { return StoredId(ClickedIdKey) == crossPromoSchedule.Id; }

    // Runs unobserved, so it logs its own failures. Each of them leaves cachedTexture empty, which
    // DisplayAsync reports as a missing picture.
    Task<> DownloadPicture(std::string url, CancellationToken token) {
        if (cachedTexture) co_return;
        const std::string subject = "Texture at url " + url;
        try {
            cachedTexture =
                (co_await httpService.GetTextureAsync(HttpRequestContext::Get(url, timeout), token)).Texture;
        } catch (const OperationCanceled& error) {
            LogError(subject + " download was canceled", error);
        } catch (const TimeoutException& error) {
            LogError(subject + " download timed out", error);
        } catch (const std::exception& error) {
            LogError(subject + " download failed", error);
        }
    }

    Task<> ReportImpression(std::string url) {
        try {
            // Uses the service's own token and not the one given to DisplayAsync, so cancelling
            // the display does not cut the report off.
            co_await httpService.SendAsync(HttpRequestContext::Get(url, timeout), lifetime.Token());
        } catch (const std::exception& error) {
            LogError(Format("Impression url {0} call failed", url), error);
        }
    }

    std::string gameId;
    Language language;
    Environment environment;
    TimeSpan timeout;
    bool isInitialized = false;
    CrossPromoSchedule crossPromoSchedule;
    // Empty until a download succeeds, and then kept for all further displays.
    std::optional<Picture> cachedTexture;

    HttpService httpService;
    Inject<Settings> settings;
    Inject<IDevice> device;
    Inject<IUrlOpener> urlOpener;
    Inject<IClock> clock;
    Inject<IRandom> random;
    CancellationTokenSource lifetime{Lifetime::App};
};

}  // namespace

std::string DisplayResult::ToString() const {
    return TextForm({{"Status", Status}, {"Id", Id}});
}

ICrossPromoService& CrossPromoServiceBuilder::Build(std::string gameId, Language language, bool isProductionEnvironment,
                                                    TimeSpan timeout) {
    // The builder owns the client, so the returned reference is valid only as long as the builder
    // is.
    if (!instance)
        instance = container->Create<CrossPromoService>(std::move(gameId), isProductionEnvironment, language, timeout);
    return *instance;
}

}  // namespace tessary::backend::cross_promo
