#pragma once

#include <map>
#include <set>

#include "framework/core/controller.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/services.h"
#include "platform/reactive/subject.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/pre_bid.h"

// What stands in for the ad SDKs on a desktop. Nothing leaves the machine. Each is also bound as itself, so that a
// test can inspect it or make it fail through its public fields.
namespace tessary::ads {

enum class DesktopAdBehaviour { Normal, NoFill, FailToLoad, FailToShow, NeverAnswer };

class DesktopAdSdk final : public AbstractController, public mediation::IAdMediationSdk {
public:
    using AdFormat = mediation::AdFormat;

    /// What lies over the game.
    enum class Cover { Nothing, Interstitial, Video, Consent };

    struct Banner {
        bool Visible = false;
        bool AtTop = false;

        bool operator==(const Banner&) const = default;
    };

    /// A full-screen ad closes by itself after this long.
    static constexpr double AdSeconds = 4;

    DesktopAdSdk() : AbstractController(Lifetime::App) {}

    void SetListener(std::function<void(const mediation::Event&)> value) override { listener = std::move(value); }
    void Start(const mediation::StartOptions& options) override;
    void SetKeywords(const std::vector<std::string>& keywords) override { Keywords = keywords; }
    void SetUserId(const std::string& userId) override { UserId = userId; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
              const std::string& customData) override;
    void SetExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                           const std::string& value) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                std::any value) override;

    void CreateBanner(const std::string& adUnit, mediation::BannerPosition position) override;
    void SetBannerWidth(const std::string& adUnit, int width) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void UpdateBannerPosition(const std::string& adUnit, mediation::BannerPosition position) override;
    void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) override;
    double AdaptiveBannerHeight() const override { return 60; }
    bool IsTablet() const override { return Tablet; }

    std::optional<mediation::Configuration> GetConfiguration() const override;
    void ShowConsentFlow(std::function<void(std::optional<std::string>)> done) override;
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

    // For the screen that draws the placeholders.
    const IReadOnlyReactiveProperty<Cover>& CurrentCover() const { return cover; }
    const IReadOnlyReactiveProperty<Banner>& CurrentBanner() const { return banner; }
    /// The player closes the cover. A video closed this way earns nothing.
    void Dismiss() { dismissed.OnNext(); }
    void ClickBanner() const;

    /// Sends a callback as if the SDK had.
    void Raise(const mediation::Event& event) const;

    /// Starts as the setting "ads.desktop.behaviour" says.
    DesktopAdBehaviour Behaviour = DesktopAdBehaviour::Normal;
    bool Tablet = false;
    std::optional<mediation::StartOptions> Started;
    std::string UserId;
    std::vector<std::string> Keywords;
    std::map<AdFormat, int> Loads;
    std::map<AdFormat, std::map<std::string, std::string>> ExtraParameters;
    std::map<AdFormat, std::map<std::string, std::any>> LocalExtraParameters;
    /// The custom data of the last ad shown.
    std::string ImpressionId;
    /// Such as "create 7", "width 320" and "show".
    std::vector<std::string> BannerCalls;

private:
    void InitializeController() override;
    void Raise(mediation::Callback callback, AdFormat format, const std::string& adUnit) const;
    Task<bool> RunAuction(AdFormat format, std::string adUnit);
    Task<> Display(AdFormat format, std::string adUnit);
    Task<> AskConsent(std::function<void(std::optional<std::string>)> done);
    void SetCover(Cover value);
    Task<> RotateBanners();
    void UpdateBanner();

    std::function<void(const mediation::Event&)> listener;
    std::set<AdFormat> loaded;
    ReactiveProperty<Cover> cover;
    Subject<> dismissed;

    std::string bannerUnit;
    Banner wantedBanner;
    bool bannerPaid = false;
    bool bannerRefreshes = true;
    ReactiveProperty<Banner> banner;

    Inject<Settings> settings;
    Inject<Subject<DeviceNotice>> notices;
    /// Absent in tests without a window.
    InjectOptional<IApplication> application;
};

class DesktopPreBidSdk final : public pre_bid::IPreBidSdk {
public:
    void Start(const pre_bid::StartOptions& options) override { Started = options; }
    bool IsInitialized() const override { return Started && !SlowToStart; }
    RequestId RequestBid(const pre_bid::Slot& slot, std::function<void(pre_bid::Answer)> answer) override;
    void StopAutoRefresh(RequestId bannerRequest) override { Stopped.push_back(bannerRequest); }

    bool SlowToStart = false;
    bool Bids = true;
    std::optional<pre_bid::StartOptions> Started;
    std::vector<pre_bid::Slot> Requests;
    std::vector<RequestId> Stopped;
};

/// For the app-wide container.
struct DesktopAdSdkInstaller {
    void InstallBindings(Container& container) const;
};

/// For the scene that holds a `DesktopBanner`.
struct DesktopAdScreenInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ads
