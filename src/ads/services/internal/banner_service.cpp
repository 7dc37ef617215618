/*
 * Combines what callers want from the banner with whether banners are enabled, and passes the
 * outcome to the adapter. Enable, Show and Hide only set properties; the subscription made in
 * InitializeController merges them and calls Apply when the merged state differs from the last
 * one. Size, auto-refresh and immediate hiding go straight to the adapter.
 */
#include "ads/adapter/ad_adapter.h"
#include "ads/services/ad_services.h"
#include "framework/core/controller.h"
#include "platform/log.h"
#include "platform/reactive/subject.h"

namespace tessary::ads {
namespace {

struct BannerState {
    bool Visible = false;
    ads::Position Position = ads::Position::Bottom;
    std::optional<Color> BackgroundColor{};

    bool operator==(const BannerState&) const = default;
};

class BannerController final : public AbstractController, public IBannerService {
public:
    void Enable(bool value) override { enabled.Set(value); }
    void Show(Position position, std::optional<Color> backgroundColor) override {
        wanted.Set({true, position, backgroundColor});
    }
    void Hide() override { wanted.Set({}); }
    // The wanted state is left as it was, so a later Show with the same arguments changes nothing
    // and does not reach the adapter. Call Hide first to make it count.
    void HideImmediate() override { adapter->HideImmediate(); }
    void SetAutoRefreshEnabled(bool value) override { adapter->SetAutoRefreshEnabled(value); }

    void DefineSize(Size size) override {
        if (size == adapter->GetSize()) return;
        // A second, different size is still applied after the warning. Asking for the adapter's
        // current size returns above and does not count as a definition.
        if (std::exchange(sizeDefined, true))
            Log::Warning("Define size more than once is not yet supported, create feature request if needed");
        adapter->SetSize(size);
    }

private:
    void InitializeController() override {
        const auto combine = [](bool isEnabled, BannerState state) {
            // Only this copy is changed. The wanted state survives a disabled spell, so enabling
            // again brings the banner back at the same position and colour.
            state.Visible = state.Visible && isEnabled;
            return state;
        };
        enabled.CombineLatest(wanted, combine)
            .DistinctUntilChanged()
            .Subscribe([this](const BannerState& state) { Apply(state); })
            .AddTo(Disposable);
    }

    void Apply(const BannerState& state) {
        if (state.Visible) {
            // The first merged state is normally an invisible one; this flag keeps it from sending
            // the adapter a Hide before any Show.
            everShown = true;
            adapter->Show(state.Position, state.BackgroundColor);
        } else if (everShown) {
            adapter->Hide();
        }
    }

    ReactiveProperty<bool> enabled;
    ReactiveProperty<BannerState> wanted;
    bool everShown = false;
    bool sizeDefined = false;
    Inject<IAdBannerService> adapter;
};

}  // namespace

void AdServicesInstaller::InstallBannerBindings(Container& container) {
    BindController<BannerController, IBannerService>(container);
}

}  // namespace tessary::ads
