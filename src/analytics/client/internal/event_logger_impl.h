#pragma once

#include <limits>
#include <string>
#include <utility>

#include "analytics/client/event_logger.h"
#include "analytics/client/internal/batch_manager.h"
#include "analytics/client/internal/batch_saver.h"
#include "analytics/client/internal/batch_sender.h"
#include "framework/core/controller.h"
#include "platform/engine/services.h"

namespace tessary::analytics {

/// Lives as long as the app. While the app is paused its loops rest, and events gather in memory.
class EventLogger final : public AbstractController, public IEventLogger {
public:
    /// The first batch starts with those of the two ids that are not empty.
    EventLogger(std::string uid, std::string adid)
        : AbstractController(Lifetime::App), uid(std::move(uid)), adid(std::move(adid)) {}

    void Dispose() override;

    uint64_t OldestBatchIndex() const override { return preferences.OldestBatchIndex(); }
    uint64_t CurrentBatchIndex() const override { return preferences.CurrentBatchIndex(); }
    bool DiskErrorReported() const override { return batchManager.DiskErrorReported; }

    void CustomEvent(const std::string& name, bool userAction, EventParameters parameters) override;
    void BannerDisplay(EventParameters parameters) override;
    void InterstitialDisplay(const std::string& postScreen, EventParameters parameters) override;
    void InterstitialOpportunityMissed(const std::string& postScreen, EventParameters parameters) override;
    void RewardedDisplay(const std::string& videoType, EventParameters parameters) override;
    void AdvertisementRevenueEvent(const std::string& adUnit, const std::string& adFormat, double publisherRevenue,
                                   const std::string& precision, const std::string& placement,
                                   const std::string& networkName, const std::string& networkPlacement,
                                   const std::string& creativeID, EventParameters parameters) override;
    void InAppPurchase(bool isProdEnv, double localizedPrice, const std::string& isoCurrencyCode, uint16_t quantity,
                       const std::string& productId, const std::string& transactionId, bool validated) override;
    void GameStarted(const std::string& levelId, int levelIndex, const std::string& latticeType,
                     EventParameters parameters) override;
    void GameEnded(const std::string& levelId, int levelIndex, const std::string& latticeType, int64_t score,
                   EventParameters parameters) override;
    void UserPlay(const std::string& levelId, int levelIndex, const std::string& latticeType,
                  const std::string& moveStatus, const std::string& actionData, EventParameters parameters) override;
    void VirtualCurrency(const std::string& reason, const std::string& currency, int amount, int totalAmount,
                         bool userAction, const std::string& latticeType, int levelIndex,
                         const std::optional<std::string>& objectId, EventParameters parameters) override;
    void SoftCurrency(int amount, const std::string& currency, int maxGauge, bool userAction,
                      EventParameters parameters) override;
    void CollectionUnit(const std::string& type, int amount, const std::string& reason, int reasonAmount,
                        const std::string& rarity, const std::string& theme, const std::string& objectId,
                        int themeCount, int totalItems, int unlockedItems, bool userAction,
                        EventParameters parameters) override;

    void SetUserId(const std::string& value) override;
    void SetAdid(const std::string& value) override;
    void SetGameLanguage(const std::string& language) override;
    void SetExperiment(const std::string& experiment) override;
    void SetDifficultyMax(int difficultyIndex) override;
    void SetStockCoins(int value) override;
    void SetStopPub(StopPubType type) override;

private:
    void InitializeController() override;
    void Enable();
    void Disable();
    Task<> SavePreferencesLoopAction();
    Task<> ReportActivityWhileIdle(CancellationToken token);

    void StartFirstBatch();
    void UserActivity();
    void ReportUserActivity();
    void ReportDiskFull() { batchManager.DiskErrorReported = true; }

    /// Adds an event with these fields, in slot order, and the time stamp that ends every event.
    template <class Table, class Create, class... Field>
    void Add(BatchList<Table> BatchT::* list, Create create, Field... fields);

    Inject<IApplication> application;
    Inject<IClock> clock;
    std::string uid;
    std::string adid;

    FileHelper files;
    Preferences preferences;
    BatchManager batchManager{preferences};
    BatchUploader uploader;
    BatchSaver saver{files, batchManager, uploader};
    BatchSender sender{files, preferences, uploader};
    double lastActivityTime = std::numeric_limits<double>::lowest();
    CancellationTokenSource livingTokenSource;
};

}  // namespace tessary::analytics
