/*
 * Imitates the mediation SDK and the bidding SDK with timers and a little state. Load runs an
 * auction that marks a format as loaded, Show uses up that mark and covers the game until time
 * runs out or the player dismisses the ad, and Raise reports the steps to the listener. The banner
 * has a loop of its own, which refills it, while UpdateBanner works out whether it is visible.
 * Behaviour decides which steps fail, and it is read at each step, so a change also affects ads
 * already under way.
 */
#include "ads/desktop/desktop_ad_sdk.h"

#include <algorithm>

#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::ads {
namespace {

using namespace mediation;

constexpr double AuctionSeconds = 0.25;
constexpr double BannerRefreshSeconds = 30;
constexpr const char* Network = "Placeholder";
/// The game's languages that are spoken where the GDPR applies.
constexpr std::array GdprLocales{"fr_FR", "de_DE", "it_IT", "es_ES", "nl_NL", "da_DK"};

double RevenueOf(AdFormat format) {
    return format == AdFormat::Rewarded ? 0.012 : format == AdFormat::Interstitial ? 0.008 : 0.0004;
}

Waterfall WaterfallEndingIn(LoadState state) {
    return {"Default Waterfall", "Control", static_cast<int64_t>(AuctionSeconds * 1000), {state}};
}

// Relies on the order of the enum: every position up to TopRight counts as top.
bool IsAtTop(BannerPosition position) {
    return position <= BannerPosition::TopRight;
}

}  // namespace

// An unknown behaviour is logged and the current one stays, while an empty setting is accepted
// silently. The region is only checked here, as GetConfiguration reads it again on each call.
void DesktopAdSdk::InitializeController() {
    const std::string name = settings->Get("ads.desktop.behaviour");
    const auto behaviour = EnumFromName<DesktopAdBehaviour>(name);
    if (!behaviour && !name.empty()) Log::Error("ads.desktop.behaviour cannot be \"{}\"", name);
    Behaviour = behaviour.value_or(Behaviour);
    const std::string region = settings->Get("ads.desktop.gdpr_region");
    if (region != "auto" && region != "on" && region != "off" && !region.empty())
        Log::Error("ads.desktop.gdpr_region cannot be \"{}\"", region);
}

void DesktopAdSdk::Raise(const Event& event) const {
    // Every event passes through here, so NeverAnswer silences them all, including the one for
    // initialization.
    if (listener && Behaviour != DesktopAdBehaviour::NeverAnswer) listener(event);
}

// Every event except LoadFailed describes an ad with its revenue. DisplayFailed carries both that
// ad and an error, because the ad existed but could not be shown.
void DesktopAdSdk::Raise(Callback callback, AdFormat format, const std::string& adUnit) const {
    Event event{callback, format, adUnit};
    if (callback != Callback::LoadFailed) {
        event.Ad = {adUnit,        Network,           EnumName(format), "",
                    "placeholder", RevenueOf(format), "estimated",      WaterfallEndingIn(LoadState::Loaded)};
    } else if (Behaviour == DesktopAdBehaviour::NoFill) {
        event.Error = {1, "NoFill", "No network had an ad", "", WaterfallEndingIn(LoadState::Failed)};
    } else {
        event.Error = {2, "LoadFailed", "The ad could not be loaded", "", WaterfallEndingIn(LoadState::Failed)};
    }
    if (callback == Callback::DisplayFailed) event.Error = {3, "DisplayFailed", "The ad could not be displayed"};
    Raise(event);
}

void DesktopAdSdk::Start(const StartOptions& options) {
    // Stored before the event, so a listener that asks for the configuration at once already gets
    // one.
    Started = options;
    Raise({Callback::Initialized});
}

void DesktopAdSdk::Load(AdFormat format, const std::string& adUnit) {
    RunAuction(format, adUnit).Forget();
}

// Counts the attempt even if it fails. A failed auction does not remove an ad loaded earlier, so a
// banner stays up when its refresh finds nothing.
Task<bool> DesktopAdSdk::RunAuction(AdFormat format, std::string adUnit) {
    using enum DesktopAdBehaviour;
    ++Loads[format];
    co_await Delay(AuctionSeconds, Token(), TimeMode::Unscaled);
    const bool filled = Behaviour == Normal || Behaviour == FailToShow;
    if (filled) loaded.insert(format);
    Raise(filled ? Callback::Loaded : Callback::LoadFailed, format, adUnit);
    co_return filled;
}

bool DesktopAdSdk::IsReady(AdFormat format, const std::string& /*adUnit*/) const {
    // Ads are kept by format, so any unit of a loaded format counts as ready.
    return loaded.contains(format);
}

void DesktopAdSdk::Show(AdFormat format, const std::string& adUnit, const std::string& /*placement*/,
                        const std::string& customData) {
    // Returns before anything changes, so the loaded ad and the last impression id are kept.
    if (Behaviour == DesktopAdBehaviour::NeverAnswer) return;
    ImpressionId = customData;
    Display(format, adUnit).Forget();
}

Task<> DesktopAdSdk::Display(AdFormat format, std::string adUnit) {
    // The ad is used up even if displaying it fails, so another Load is needed before the next
    // Show.
    const bool wasLoaded = loaded.erase(format) > 0;
    // Puts off the callbacks to the next frame, so the listener is never called from inside Show.
    co_await NextFrame(Token());
    // The cover is checked after the wait. If an interstitial and a video are shown in the same
    // frame, the first to resume takes the cover and the other fails.
    if (!wasLoaded || Behaviour == DesktopAdBehaviour::FailToShow || cover.Value() != Cover::Nothing) {
        co_return Raise(Callback::DisplayFailed, format, adUnit);
    }
    const bool isVideo = format == AdFormat::Rewarded;
    SetCover(isVideo ? Cover::Video : Cover::Interstitial);
    Raise(Callback::Displayed, format, adUnit);
    Raise(Callback::RevenuePaid, format, adUnit);

    const CancellationTokenSource race(Token());
    // Index 0 is the timer, so `watched` is true only if the ad ran its full four seconds before a
    // dismissal.
    const bool watched =
        co_await WhenAny(Delay(AdSeconds, race.Token(), TimeMode::Unscaled), dismissed.FirstAsync(race.Token())) == 0;
    // The game is uncovered before the listener hears of the end, and the reward comes before
    // Hidden, so a listener that settles the result at Hidden already knows of it.
    SetCover(Cover::Nothing);
    if (isVideo && watched) Raise(Callback::RewardReceived, format, adUnit);
    Raise(Callback::Hidden, format, adUnit);
}

void DesktopAdSdk::SetCover(Cover value) {
    cover.Set(value);
    if (application) application->SetCovered(value != Cover::Nothing);
}

void DesktopAdSdk::SetExtraParameter(AdFormat format, const std::string& /*adUnit*/, const std::string& key,
                                     const std::string& value) {
    // Kept by format and key, so a second unit of the same format overwrites the value of the
    // first.
    ExtraParameters[format][key] = value;
}

void DesktopAdSdk::SetLocalExtraParameter(AdFormat format, const std::string& /*adUnit*/, const std::string& key,
                                          std::any value) {
    LocalExtraParameters[format][key] = std::move(value);
}

void DesktopAdSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    BannerCalls.push_back(Format("create {0}", position));
    wantedBanner.AtTop = IsAtTop(position);
    // Only the first creation finds an empty unit and starts the loop. Later ones just change the
    // unit, which the loop picks up in its next round, so two loops never run side by side.
    if (std::exchange(bannerUnit, adUnit).empty()) RotateBanners().Forget();
}

// Each round runs an auction, waits 30 seconds and then holds until the banner is wanted and may
// refresh. A banner hidden for longer than that therefore gets a new auction as soon as it is
// shown again.
Task<> DesktopAdSdk::RotateBanners() {
    while (true) {
        // Each new fill may earn once, so the paid mark is cleared only when an ad arrived.
        if (co_await RunAuction(AdFormat::Banner, bannerUnit)) bannerPaid = false;
        UpdateBanner();
        co_await Delay(BannerRefreshSeconds, Token(), TimeMode::Unscaled);
        co_await WaitUntil([this] { return wantedBanner.Visible && bannerRefreshes; }, Token());
    }
}

void DesktopAdSdk::UpdateBanner() {
    // Visible needs both the wish and a loaded ad, so ShowBanner may come before the first auction
    // ends.
    banner.Set({wantedBanner.Visible && loaded.contains(AdFormat::Banner), wantedBanner.AtTop});
    // Pays once per fill: show, hide and show again raise a single event. The mark is set only
    // while the banner is visible, so an ad that arrives while it is hidden earns when first
    // shown.
    if (banner.Value().Visible && !std::exchange(bannerPaid, true))
        Raise(Callback::RevenuePaid, AdFormat::Banner, bannerUnit);
}

void DesktopAdSdk::ShowBanner(const std::string& /*adUnit*/) {
    BannerCalls.emplace_back("show");
    wantedBanner.Visible = true;
    UpdateBanner();
}

void DesktopAdSdk::HideBanner(const std::string& /*adUnit*/) {
    BannerCalls.emplace_back("hide");
    wantedBanner.Visible = false;
    UpdateBanner();
}

void DesktopAdSdk::UpdateBannerPosition(const std::string& /*adUnit*/, BannerPosition position) {
    BannerCalls.push_back(Format("move {0}", position));
    wantedBanner.AtTop = IsAtTop(position);
    UpdateBanner();
}

void DesktopAdSdk::SetBannerWidth(const std::string& /*adUnit*/, int width) {
    BannerCalls.push_back(Format("width {0}", width));
}

void DesktopAdSdk::SetBannerBackgroundColor(const std::string& /*adUnit*/, Color /*color*/) {
    BannerCalls.emplace_back("color");
}

void DesktopAdSdk::SetBannerAutoRefresh(const std::string& /*adUnit*/, bool enabled) {
    BannerCalls.emplace_back(enabled ? "refresh on" : "refresh off");
    // Does not cut short a round in progress, as the loop looks at it only after its delay.
    bannerRefreshes = enabled;
}

void DesktopAdSdk::ClickBanner() const {
    Raise(Callback::Clicked, AdFormat::Banner, bannerUnit);
}

// Gives nothing before Start. The settings "on" and "off" decide directly, and any other value
// falls back to the locale, so "fr_FR" counts as inside the region.
std::optional<Configuration> DesktopAdSdk::GetConfiguration() const {
    if (!Started) return std::nullopt;
    const std::string region = settings->Get("ads.desktop.gdpr_region");
    if (region == "on" || region == "off") return Configuration{region == "on"};
    return Configuration{std::ranges::find(GdprLocales, settings->Locale) != GdprLocales.end()};
}

void DesktopAdSdk::ShowConsentFlow(std::function<void(std::optional<std::string>)> done) {
    // With NeverAnswer `done` is never called, so a caller has to bring its own time limit.
    if (Behaviour != DesktopAdBehaviour::NeverAnswer) AskConsent(std::move(done)).Forget();
}

// A failure is reported at once and leaves the cover alone. Otherwise the form waits for Dismiss
// without a time limit, and an empty result means that there was no error.
Task<> DesktopAdSdk::AskConsent(std::function<void(std::optional<std::string>)> done) {
    if (Behaviour == DesktopAdBehaviour::FailToShow) co_return done("The consent form could not be displayed");
    SetCover(Cover::Consent);
    co_await dismissed.FirstAsync(Token());
    SetCover(Cover::Nothing);
    done(std::nullopt);
}

void DesktopAdSdk::ShowMediationDebugger() {
    notices->OnNext(
        {"Ad mediation", Format("{0}. Loads: {1} banners, {2} interstitials, {3} videos.", EnumName(Behaviour),
                                Loads[AdFormat::Banner], Loads[AdFormat::Interstitial], Loads[AdFormat::Rewarded])});
}

void DesktopAdSdk::ShowCreativeDebugger() {
    notices->OnNext(
        {"Ad creatives", ImpressionId.empty() ? "No ad was shown yet." : "Last impression: " + ImpressionId});
}

DesktopPreBidSdk::RequestId DesktopPreBidSdk::RequestBid(const pre_bid::Slot& slot,
                                                         std::function<void(pre_bid::Answer)> answer) {
    Requests.push_back(slot);
    // Answers before the caller has the request id, so the callback cannot rely on it. The payload
    // is the slot's id whether the bid succeeds or not.
    answer({Bids, slot.Id});
    // The ids count up from 1 and match the positions in Requests.
    return static_cast<RequestId>(Requests.size());
}

void DesktopAdSdkInstaller::InstallBindings(Container& container) const {
    BindController<DesktopAdSdk, IAdMediationSdk>(container);
    container.Bind<DesktopPreBidSdk>().As<pre_bid::IPreBidSdk>();
}

}  // namespace tessary::ads
