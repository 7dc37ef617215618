/*
 * Connects the game's ad calls to the mediation SDK. InitializeAds picks the ad units for the
 * device and starts the SDK, and once the initialized stream fires, StartPartners starts the
 * bidding partner and the other partners. Interstitial and rewarded loads and the banner's
 * creation first wait for the partner's bid and only then reach the SDK. Calls that show, hide,
 * move or colour the banner wait for its creation in turn. The ad units are the shared state: they
 * stay empty until InitializeAds fills them, and an empty one turns its load into a no-op.
 */
#include "ads/config/ad_config.h"

#include <fmt/ranges.h>

#include <ranges>

#include "ads/adapter/ad_adapter.h"
#include "ads/config/internal/ceiling_optimizer.h"
#include "ads/config/internal/pre_bid_partner.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/storage/crypto.h"
#include "platform/tasks/main_thread.h"

namespace tessary::ads {
namespace {

using mediation::AdFormat;
using Sdk = mediation::IAdMediationSdk;

// The digests on either side are hexadecimal, so this text cannot occur inside one of them.
constexpr const char* CustomDataSeparator = "_-_";
constexpr TimeSpan UpdateConsentTimeout = TimeSpan::FromSeconds(10);

// An empty id means that the format is not served, which the load methods check before they ask
// for a bid.
struct AdUnitConfig {
    std::string BannerAdUnit;
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
};

// Writes two hex digits for each byte of the hash, so that a byte of 10 becomes "0a" and the
// digest has 64 characters. An empty id stays empty, because its hash would look like that of a
// real user.
std::string DigestOf(const std::string& id) {
    return id.empty() ? "" : fmt::format("{:02x}", fmt::join(Sha256(id), ""));
}

class AppLovinConfig final : public AbstractController, public IAdConfig {
public:
    AppLovinConfig() : AbstractController(Lifetime::App) {}

    // With ads switched off nothing starts and the units stay empty. An Excluded device gets no
    // units but still starts the SDK, and a NoBanner device gets the two full-screen units only.
    void InitializeAds(DeviceCategory deviceCategory, const std::vector<std::string>& keywords) override {
        if (!settings->IsOn("ads.enabled")) return;
        if (deviceCategory != DeviceCategory::Excluded) {
            if (deviceCategory != DeviceCategory::NoBanner) units.BannerAdUnit = settings->Get("ads.unit.banner");
            units.InterstitialAdUnit = settings->Get("ads.unit.interstitial");
            units.RewardedAdUnit = settings->Get("ads.unit.rewarded");
        }
        if (GetLogLevel() == AdLogLevel::Debug) {
            Log::Error(
                "The ad configuration asks for debug logs, but this build does not enable the SDK's script-side debug "
                "logging");
        }
        std::vector prepared{units.BannerAdUnit, units.InterstitialAdUnit, units.RewardedAdUnit};
        // Units that this device does not get are still empty strings here and must not reach the
        // SDK as ids to prepare.
        std::erase(prepared, "");
        sdk->Start({.SdkKey = settings->Get("ads.sdk_key"),
                    .AgeRestricted = settings->IsOn("ads.age_restricted"),
                    .DoNotSell = settings->IsOn("ads.do_not_sell"),
                    .VerboseLogging = GetLogLevel() == AdLogLevel::Debug,
                    .AdUnits = prepared});
        SetKeywords(keywords);
    }

    void SetIds(const std::string& userId, const std::string& adId) override {
        // With both ids missing the SDK gets an empty user id. With one missing, its side stays
        // empty but the separator remains, so an ad id alone gives "_-_" and then its 64 digits,
        // and a reader can still tell which id is there.
        sdk->SetUserId(userId.empty() && adId.empty() ? "" : DigestOf(userId) + CustomDataSeparator + DigestOf(adId));
    }

    void SetKeywords(const std::vector<std::string>& keywords) override { sdk->SetKeywords(keywords); }
    void ShowCreativeReport() override { sdk->ShowCreativeDebugger(); }
    void ShowSdkReport() override { sdk->ShowMediationDebugger(); }

    // Gives false as long as the SDK has no configuration, so UpdateConsent refuses as well until
    // then.
    bool IsConsentFormApplicable() const override {
        const auto configuration = sdk->GetConfiguration();
        return configuration && configuration->IsInGdprRegion;
    }

    void UpdateConsent() override {
        if (!IsConsentFormApplicable())
            return Log::Warning("Cannot update consent for this user because he is not in a GDPR country");
        // Drops repeated calls while a flow is open, but only for ten seconds, so that a flow
        // which never answers cannot block consent for good. After a request at 0 s, a call at 9 s
        // is ignored and one at 10 s opens the flow again.
        if (updateConsentLastRequest && clock->UtcNow() - *updateConsentLastRequest < UpdateConsentTimeout) return;
        // Set before the flow opens, so that even a very early answer clears it and is not
        // overwritten by it.
        updateConsentLastRequest = clock->UtcNow();
        const auto completed = [this](const std::optional<std::string>& error) {
            // Cleared on failure as well as on success, so the user can open the form again at
            // once.
            updateConsentLastRequest.reset();
            if (error) Log::Exception("Cmp Error {0}", *error);
        };
        sdk->ShowConsentFlow(OnMainThread<std::optional<std::string>>(completed, Token()));
    }

    const std::string& InterstitialAdUnit() const override { return units.InterstitialAdUnit; }
    void LoadInterstitial() override { LoadAfterBid(AdFormat::Interstitial, units.InterstitialAdUnit).Forget(); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return sdk->IsReady(AdFormat::Interstitial, adUnit);
    }

    void ShowInterstitial(const std::string& adUnit, const std::string& placement, const std::string& hash) override {
        sdk->Show(AdFormat::Interstitial, adUnit, placement, hash);
    }

    void LoadRewarded() override { LoadAfterBid(AdFormat::Rewarded, units.RewardedAdUnit).Forget(); }
    bool IsRewardedReady(const std::string& adUnit) const override { return sdk->IsReady(AdFormat::Rewarded, adUnit); }

    void ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& hash) override {
        sdk->Show(AdFormat::Rewarded, adUnit, placement, hash);
    }

    void LoadBanner(mediation::BannerPosition position, BannerFormat overrideSize) override {
        // The task is kept rather than forgotten, because TellBanner waits for it.
        bannerCreation = CreateBannerAfterBid(position, overrideSize);
    }

    void ShowBanner() override { TellBanner(&Sdk::ShowBanner).Forget(); }
    void HideBanner() override { TellBanner(&Sdk::HideBanner).Forget(); }
    void SetBannerBackgroundColor(Color color) override { TellBanner(&Sdk::SetBannerBackgroundColor, color).Forget(); }
    void UpdateBannerPosition(mediation::BannerPosition position) override {
        TellBanner(&Sdk::UpdateBannerPosition, position).Forget();
    }
    void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) override {
        sdk->SetBannerAutoRefresh(adUnit, enabled);
    }

private:
    // The partners wait for the SDK's initialization, so their setup does not run from
    // InitializeAds itself.
    void InitializeController() override {
        initialized->Subscribe([this] { StartPartners(); }).AddTo(Disposable);
    }

    AdLogLevel GetLogLevel() const { return settings->IsOn("ads.debug_logs") ? AdLogLevel::Debug : AdLogLevel::None; }

    void StartPartners() {
        partner->Init(GetLogLevel());
        // The bidding partner comes first, then the others from the last injected to the first.
        // They also receive this object, through which they can use the ad calls.
        for (auto* later : laterPartners | std::views::reverse) later->Init(*this, GetLogLevel());
    }

    // The partner stores its bid as a parameter of the ad unit, so the load has to come after the
    // wait or it would run without the bid. The unit is taken by value, since the coroutine can
    // outlive the caller's string.
    Task<> LoadAfterBid(AdFormat format, std::string adUnit) {
        if (adUnit.empty()) co_return;
        co_await (format == AdFormat::Rewarded ? partner->RequestRewardedVideo(adUnit)
                                               : partner->RequestInterstitial(adUnit));
        sdk->Load(format, adUnit);
    }

    Task<> CreateBannerAfterBid(mediation::BannerPosition position, BannerFormat overrideSize) {
        if (units.BannerAdUnit.empty()) co_return;
        // As with the full-screen ads, the bid must be attached before the SDK creates the banner.
        co_await partner->RequestBanner(units.BannerAdUnit, overrideSize);
        sdk->CreateBanner(units.BannerAdUnit, position);
        // Without an override no width is set, and the SDK keeps its own.
        if (overrideSize == BannerFormat::None) co_return;
        sdk->SetBannerWidth(units.BannerAdUnit, overrideSize == BannerFormat::Format728X90 ? 768 : 320);
    }

    /// The bid delays the banner's creation, and a call for a banner that does not exist yet would be lost.
    template <class Call, class... Arguments>
    Task<> TellBanner(Call call, Arguments... arguments) {
        co_await bannerCreation;
        // `call` points to a member function of the SDK, which takes the banner's unit first and
        // then the arguments of the call. The arguments are held by value, so they survive the
        // wait.
        std::invoke(call, *sdk, units.BannerAdUnit, arguments...);
    }

    // Each LoadBanner replaces it, so later banner calls wait for the latest creation.
    Task<> bannerCreation;
    /// Those that this phone gets; the others stay empty.
    AdUnitConfig units;
    /// Set while the consent flow is open.
    std::optional<DateTime> updateConsentLastRequest;

    Inject<Sdk> sdk;
    Inject<IAdInitializedStream> initialized;
    Inject<ExternalPartnerConfig> partner;
    InjectAll<PostInitExternalPartnerConfig> laterPartners;
    Inject<Settings> settings;
    Inject<IClock> clock;
};

}  // namespace

void AdConfigInstaller::InstallBindings(Container& container) const {
    // One controller stands behind both interfaces, so ad calls and consent share the same state.
    BindController<AppLovinConfig, IAdConfig, IAdConsent>(container);
    container.Bind<AmazonConfig>().As<ExternalPartnerConfig>();
    // Bound without an interface, since it works from the streams it subscribes to and nobody has
    // to call it.
    BindController<CeilingDataOptimizationDelegate>(container);
}

}  // namespace tessary::ads
