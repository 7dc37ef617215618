/*
 * Declares the interface that game code uses to report what happens in the game. The event methods
 * append one record to the open batch, while the setters at the end keep a current value per user
 * property and record only its changes. Many events carry a `userAction` flag or have it fixed by
 * their kind, and this also decides whether the call counts as activity of the player. A property
 * change does not get a batch written by itself: it waits there until an event joins it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/client/event_parameters.h"

namespace tessary::analytics {

/// How the player came to be free of ads.
enum class StopPubType : int8_t { None = 0, Permanent = 1, Temporary = 2, Buy = 3, Gift = 4 };

/// Our own analytics client. A call only adds to a batch in memory, which is stored and uploaded in the background.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    virtual uint64_t OldestBatchIndex() const = 0;
    virtual uint64_t CurrentBatchIndex() const = 0;
    virtual bool DiskErrorReported() const = 0;

    // A true `userAction` is stored with the event and also reports user activity; false is only
    // stored.
    virtual void CustomEvent(const std::string& name, bool userAction, EventParameters parameters) = 0;

    // This and the other ad events are recorded as the game's doing, so showing an ad does not
    // count as activity of the player.
    virtual void BannerDisplay(EventParameters parameters) = 0;
    virtual void InterstitialDisplay(const std::string& postScreen, EventParameters parameters) = 0;
    virtual void InterstitialOpportunityMissed(const std::string& postScreen, EventParameters parameters) = 0;
    virtual void RewardedDisplay(const std::string& videoType, EventParameters parameters) = 0;
    // The revenue is passed on as given, without the conversion to whole millionths that a
    // purchase price gets.
    virtual void AdvertisementRevenueEvent(const std::string& adUnit, const std::string& adFormat,
                                           double publisherRevenue, const std::string& precision,
                                           const std::string& placement, const std::string& networkName,
                                           const std::string& networkPlacement, const std::string& creativeID,
                                           EventParameters parameters) = 0;
    /// The price is in units of its currency. A purchase outside production is not recorded.
    virtual void InAppPurchase(bool isProdEnv, double localizedPrice, const std::string& isoCurrencyCode,
                               uint16_t quantity, const std::string& productId, const std::string& transactionId,
                               bool validated) = 0;

    // A start, an end and a play are taken as the player's own doing, so they report user activity
    // without a flag.
    virtual void GameStarted(const std::string& levelId, int levelIndex, const std::string& latticeType,
                             EventParameters parameters) = 0;
    virtual void GameEnded(const std::string& levelId, int levelIndex, const std::string& latticeType, int64_t score,
                           EventParameters parameters) = 0;
    virtual void UserPlay(const std::string& levelId, int levelIndex, const std::string& latticeType,
                          const std::string& moveStatus, const std::string& actionData, EventParameters parameters) = 0;

    virtual void VirtualCurrency(const std::string& reason, const std::string& currency, int amount, int totalAmount,
                                 bool userAction, const std::string& latticeType, int levelIndex,
                                 const std::optional<std::string>& objectId, EventParameters parameters) = 0;
    virtual void SoftCurrency(int amount, const std::string& currency, int maxGauge, bool userAction,
                              EventParameters parameters) = 0;
    virtual void CollectionUnit(const std::string& type, int amount, const std::string& reason, int reasonAmount,
                                const std::string& rarity, const std::string& theme, const std::string& objectId,
                                int themeCount, int totalItems, int unlockedItems, bool userAction,
                                EventParameters parameters) = 0;

    // User properties. Setting the value that one already has records nothing.
    virtual void SetUserId(const std::string& value) = 0;
    virtual void SetAdid(const std::string& value) = 0;
    virtual void SetGameLanguage(const std::string& language) = 0;
    virtual void SetExperiment(const std::string& experiment) = 0;
    // The value is stored as given. A lower index replaces a higher one, so the caller has to keep
    // the maximum.
    virtual void SetDifficultyMax(int difficultyIndex) = 0;
    // Each different value is one change: 100, 100, 80, 100 records three of them, since only the
    // second call finds its own value.
    virtual void SetStockCoins(int value) = 0;
    /// Throws std::out_of_range for a value that has no name.
    virtual void SetStopPub(StopPubType type) = 0;
};

}  // namespace tessary::analytics
