/*
 * Holds the last banner request and brings the SDK's single banner into line with it. Show, Hide
 * and HideImmediate each replace the whole request in `wanted`; Apply hands it to Reach, which
 * compares it with `banner`, the record of what the SDK was last told, and passes on only the
 * differences. Until the SDK is usable, requests merely overwrite each other, and the last one is
 * applied when the start-up wait ends. Auto-refresh takes a path of its own, because it needs the
 * ad unit of a loaded banner.
 */
#include "ads/adapter/internal/installers.h"
#include "ads/adapter/internal/sdk_callbacks.h"
#include "ads/config/ad_config.h"
#include "platform/log.h"

namespace tessary::ads {
namespace {

struct BannerRequest {
    ads::Position Position = ads::Position::Bottom;
    std::optional<Color> BackgroundColor{};
    bool Visible = false;
};

mediation::BannerPosition CodeOf(Position position) {
    using Code = mediation::BannerPosition;
    switch (position) {
        case Position::BottomLeft: return Code::BottomLeft;
        case Position::BottomRight: return Code::BottomRight;
        case Position::Top: return Code::TopCenter;
        case Position::TopLeft: return Code::TopLeft;
        case Position::TopRight: return Code::TopRight;
        // Bottom lands here, as does any position without a case of its own.
        default: return Code::BottomCenter;
    }
}

BannerFormat FormatOf(Size size) {
    switch (size) {
        case Size::BannerAuto:
        case Size::BannerAdaptive: return BannerFormat::None;
        case Size::Banner320X50: return BannerFormat::Format320X50;
        case Size::Banner728X90: return BannerFormat::Format728X90;
        // Banner300X250 ends here. The exception leaves Reach before `banner` is set, and Apply
        // catches it.
        default: throw std::out_of_range("A banner cannot have this size");
    }
}

bool LookAlike(Color a, Color b) {
    const auto square = [](double value) { return value * value; };
    // The squared distance over four channels must stay below 1e-10, a distance of 0.00001. One
    // channel off by 0.000001 gives 1e-12 and counts as alike; one off by 0.004 gives 0.000016 and
    // does not.
    return square(a.R - b.R) + square(a.G - b.G) + square(a.B - b.B) + square(a.A - b.A) < 1e-10;
}

/// Creates the one banner at the first request, and from then on tells the SDK only what has changed.
class AppLovinBannerController final : public AbstractController, public IAdBannerService {
public:
    AppLovinBannerController() : AbstractController(Lifetime::App) {}

    Size GetSize() const override { return bannerSize; }

    void SetSize(Size size) override {
        // The size is read when the banner is created; after that it changes only what GetSize
        // returns.
        bannerSize = size;
        Apply();
    }

    void Show(Position position, std::optional<Color> backgroundColor) override {
        everShown = true;
        Request({position, backgroundColor, true});
    }

    void Hide() override {
        // Without an earlier Show this does nothing, whereas HideImmediate would have the banner
        // created and then hidden.
        if (everShown) Request({});
    }

    void HideImmediate() override { Request({}); }
    void SetAutoRefreshEnabled(bool enabled) override { autoRefresh.OnNext(enabled); }

private:
    void InitializeController() override {
        // CombineLatest waits for both sides, so nothing is sent before SetAutoRefreshEnabled has
        // been called and a banner has loaded. Each later load sends the latest setting again.
        autoRefresh
            .CombineLatest(*loaded,
                           [](bool enabled, const AdBannerInfo& info) { return std::pair(info.AdUnit, enabled); })
            .Subscribe([this](const std::pair<std::string, bool>& refresh) {
                if (!refresh.first.empty()) config->SetBannerAutoRefresh(refresh.first, refresh.second);
            })
            .AddTo(Disposable);
        ApplyOnceStarted().Forget();
    }

    Task<> ApplyOnceStarted() {
        co_await initialized->WhenUsable(Token());
        usable = true;
        Apply();
    }

    void Request(const BannerRequest& request) {
        wanted = request;
        Apply();
    }

    void Apply() {
        if (!usable || !wanted) return;
        try {
            Reach(*wanted);
        } catch (const std::exception& error) {
            Log::Exception(error);
            // One failure ends all further banner calls, since nothing sets this flag again after
            // the start.
            usable = false;
        }
    }

    void Reach(const BannerRequest& request) {
        if (!banner) {
            config->LoadBanner(CodeOf(request.Position), FormatOf(bannerSize));
            // The opposite visibility, so that a new banner is always told to show or to hide.
            banner = BannerRequest{request.Position, std::nullopt, !request.Visible};
        }
        // A hide request carries the default position and no colour. Skipping it here keeps the
        // recorded style, so showing again at Top needs no position update.
        if (request.Visible) Restyle(*banner, request);
        // Stores the new visibility and compares the old one. A first Show records false at
        // creation, finds true wanted, and so reaches ShowBanner; a second Show stops here.
        if (std::exchange(banner->Visible, request.Visible) == request.Visible) return;
        if (request.Visible) {
            config->ShowBanner();
        } else {
            config->HideBanner();
        }
    }

    void Restyle(BannerRequest& current, const BannerRequest& request) const {
        const auto& color = request.BackgroundColor;
        // A request without a colour keeps the one set before.
        if (color && !(current.BackgroundColor && LookAlike(*current.BackgroundColor, *color))) {
            current.BackgroundColor = color;
            config->SetBannerBackgroundColor(*color);
        }
        if (std::exchange(current.Position, request.Position) != request.Position)
            config->UpdateBannerPosition(CodeOf(request.Position));
    }

    Size bannerSize = Size::BannerAdaptive;
    bool usable = false;
    bool everShown = false;
    std::optional<BannerRequest> wanted;
    /// As the SDK was last told; absent until it is created.
    std::optional<BannerRequest> banner;
    Subject<bool> autoRefresh;

    Inject<IAdConfig> config;
    Inject<AppLovinInitializedStream> initialized;
    Inject<IAdBannerLoadedStream> loaded;
};

}  // namespace

void BindBannerAdapter(Container& container) {
    BindController<AppLovinBannerController, IAdBannerService>(container);
}

}  // namespace tessary::ads
