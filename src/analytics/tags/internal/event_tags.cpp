/*
 * Turns signals about levels and advertisements into analytics calls. Each controller subscribes
 * to its streams when it is initialized, reshapes the payload and hands it to our own event
 * logger, to the tagging SDK or, for ad revenue, to the attribution SDK as well. Level events go
 * out with the loop suffix cut from the id and with a lattice type worked out from the level's
 * data. Display events borrow a parameter list from the pool and return it after the call.
 */
#include <optional>
#include <string>
#include <utility>

#include "ads/ad_tags.h"
#include "ads/adapter/ad_events.h"
#include "analytics/analytics_installers.h"
#include "analytics/attribution/internal/initialization_controller.h"
#include "analytics/internal/milestones.h"
#include "analytics/tags/internal/user_property_controller.h"
#include "analytics/tags/level_tags.h"
#include "framework/application/lifetime_counters.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_state.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::analytics {
namespace {

using FirebaseTagHelper::StripLoopPostFixFromLevelId;

namespace TagsConstants {
constexpr auto AdNetwork = "ad_network";
constexpr auto AdImpression = "ad_impression";
}  // namespace TagsConstants

/// The menu that the player sees after an interstitial.
std::string PostScreen(const menus::ICurrentMenuStateController& menus) {
    // Read at the moment of the call, so the answer is the menu that is current when the ad signal
    // arrives.
    return EnumName(menus.CurrentMenuState().Value().Current);
}

// Reports starts in two ways: each loaded level goes to our own client, while the running total of
// games goes to the tagging SDK, and there only at milestones.
class GameStartedTagController final : public AbstractController {
    void InitializeController() override {
        // The level is dereferenced here, so a loaded signal must carry one. The total below may
        // come without a level, which then counts as "normal".
        loadedLevels->Subscribe([this](const auto& loaded) { TagLevel(*loaded.LevelConfiguration); }).AddTo(Disposable);
        totals->Subscribe([this](const auto& total) { TagMilestone(total); }).AddTo(Disposable);
    }

    void TagLevel(const levels::ILevelConfiguration& level) const {
        eventLogger->GameStarted(StripLoopPostFixFromLevelId(level.Id()), level.LevelIndex(),
                                 GetLatticeTypeFromLevelConfigData(&level), {});
    }

    void TagMilestone(const framework::TotalGameCountInfo& total) const {
        // With a step of 10 and a last count of 250, a total of 20 logs "game_started_20", while
        // 25 and 260 log nothing.
        if (const auto name = GamesStarted.EventAt(total.Count)) {
            sdk->LogEvent(*name, {{"lattice_type", GetLatticeTypeFromLevelConfigData(total.LevelConfiguration.get())}});
        }
    }

    Inject<menus::ILoadGameLevelStream> loadedLevels;
    Inject<IObservable<framework::TotalGameCountInfo>> totals;
    Inject<IEventLogger> eventLogger;
    Inject<ITaggingSdk> sdk;
};

// Reports each completion with its score. The id and lattice type are derived as in TagLevel, so a
// start and an end of the same level can be matched.
class GameEndedTagController final : public AbstractController {
    void InitializeController() override {
        completions->Subscribe([this](const auto& result) { Tag(*result.CompletedLevel, result.Score); })
            .AddTo(Disposable);
    }

    void Tag(const levels::ILevelConfiguration& level, int score) const {
        eventLogger->GameEnded(StripLoopPostFixFromLevelId(level.Id()), level.LevelIndex(),
                               GetLatticeTypeFromLevelConfigData(&level), score, {});
    }

    Inject<levels::IGameCompletedStream> completions;
    Inject<IEventLogger> eventLogger;
};

// Tells our own client which network filled each ad that was shown. The three kinds of ad share
// NetworkOf and differ in what else they report: nothing for a banner, the menu for an
// interstitial, the source for a rewarded video.
class AdvertisementDisplayTagController final : public AbstractController {
    void InitializeController() override {
        banners->Subscribe([this](const auto& ad) { TagBanner(ad); }).AddTo(Disposable);
        interstitials->Subscribe([this](const auto& ad) { TagInterstitial(ad); }).AddTo(Disposable);
        videos->Subscribe([this](const auto& result) { TagVideo(result); }).AddTo(Disposable);
    }

    void TagBanner(const ads::AdUnitInfo& ad) const {
        // Borrow, log, return: the list must not be used after FreeItem, since the pool may hand
        // it out again.
        ParameterList network = NetworkOf(ad);
        eventLogger->BannerDisplay(network);
        pool->FreeItem(std::move(network));
    }

    void TagInterstitial(const ads::AdUnitInfo& ad) const {
        ParameterList network = NetworkOf(ad);
        eventLogger->InterstitialDisplay(PostScreen(*menus), network);
        pool->FreeItem(std::move(network));
    }

    void TagVideo(const ads::AdRewardedResult& result) const {
        // An error means that there was no display to report. Any other result is tagged, even
        // when it names no ad.
        if (result.ResultType == ads::AdRewardedResultType::Error) return;
        ParameterList network = NetworkOf(result.AdRewardedInfo);
        eventLogger->RewardedDisplay(ads::GetRewardedVideoTagFromSourceType(result.SourceInfo), network);
        pool->FreeItem(std::move(network));
    }

    // Gives a list with a single "ad_network" entry. The caller owns the list and has to return it
    // to the pool.
    ParameterList NetworkOf(const std::optional<ads::AdUnitInfo>& ad) const {
        ParameterList list = pool->GetItem();
        // The entry is added before the network is known. Without an ad it keeps its name and has
        // no value, so the event still shows that the network was missing.
        NameValue& network = list.emplace_back(TagsConstants::AdNetwork);
        if (ad) network.StringValue = ad->AdInfo.AdNetwork;
        return list;
    }

    Inject<ads::IAdBannerLoadedStream> banners;
    Inject<ads::IAdInterstitialShownStream> interstitials;
    Inject<ads::IAdRewardedResultStream> videos;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<IEventLogger> eventLogger;
    Inject<IParameterListPool> pool;
};

// Reports an interstitial that could have been shown and was not, with the menu the player is in.
// There is no ad, hence no network and no parameter list.
class AdvertisementOpportunityMissedTagController final : public AbstractController {
    void InitializeController() override {
        missed->Subscribe([this] { eventLogger->InterstitialOpportunityMissed(PostScreen(*menus), {}); })
            .AddTo(Disposable);
    }

    Inject<IObservable<menus::InterstitialOpportunityMissed>> missed;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<IEventLogger> eventLogger;
};

/// Impression-level revenue data: what each single ad earned.
class ILRDTagController final : public AbstractController {
    static constexpr auto Currency = "USD";

    // Three subscriptions, so that one that fails does not cost the others their event.
    void InitializeController() override {
        impressions->Subscribe([this](const auto& paid) { TellAttribution(paid); }).AddTo(Disposable);
        impressions->Subscribe([this](const auto& paid) { TellTagging(paid); }).AddTo(Disposable);
        impressions->Subscribe([this](const auto& paid) { TellClient(paid); }).AddTo(Disposable);
    }

    // Needs a started attribution SDK. Before that the impression is skipped here and not kept for
    // later; the other two receivers still get it.
    void TellAttribution(const ads::AppLovinRevenueInfo& paid) const {
        IAttributionSdk* started = attribution->StartedSdk();
        if (!started) return;
        // Whatever standard exception the SDK throws over the data ends here, and the log line
        // holds the whole impression so that the bad field can be found.
        try {
            started->TrackAdRevenue({.Source = "applovin_max_sdk",
                                     .Revenue = paid.Revenue,
                                     .Currency = Currency,
                                     .Network = paid.NetworkName,
                                     .AdUnit = paid.AdUnit,
                                     .Placement = paid.Placement});
        } catch (const std::exception& error) {
            Log::Exception("[Adjust] Wrong impression info data: {} ({})", paid.ToString(), error.what());
        }
    }

    // Has no check for readiness, unlike TellAttribution. The parameter names are what reports are
    // built on, so renaming one splits the data into before and after.
    void TellTagging(const ads::AppLovinRevenueInfo& paid) const {
        tagging->LogEvent(TagsConstants::AdImpression, {{"ad_platform", "AppLovin"},
                                                        {"ad_source", paid.NetworkName},
                                                        {"ad_unit_name", paid.AdUnit},
                                                        {"ad_format", paid.AdFormat()},
                                                        {"value", paid.Revenue},
                                                        {"currency", Currency},
                                                        {"precision", paid.Precision}});
    }

    // The fullest of the three records: it also has the network's placement and the creative. The
    // arguments are mostly texts in a row, so a swapped pair would still compile.
    void TellClient(const ads::AppLovinRevenueInfo& paid) const {
        eventLogger->AdvertisementRevenueEvent(paid.AdUnit, paid.AdFormat(), paid.Revenue, paid.Precision,
                                               paid.Placement, paid.NetworkName, paid.NetworkPlacement,
                                               paid.CreativeIdentifier, {});
    }

    Inject<ads::IAppLovinAdImpressionStream> impressions;
    Inject<AdjustInitializationController> attribution;
    Inject<ITaggingSdk> tagging;
    Inject<IEventLogger> eventLogger;
};

}  // namespace

// Binding a controller here is what puts it to work; the classes above are local to this file and
// have no other user. CustomUserPropertyController comes along because its ready signal belongs to
// the same tags.
void FirebaseTagInstaller::InstallBindings(Container& container) const {
    BindController<GameStartedTagController>(container);
    BindController<GameEndedTagController>(container);
    BindController<AdvertisementDisplayTagController>(container);
    BindController<AdvertisementOpportunityMissedTagController>(container);
    BindController<CustomUserPropertyController>(container);
    BindController<ILRDTagController>(container);
}

}  // namespace tessary::analytics
