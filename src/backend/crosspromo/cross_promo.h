#pragma once

#include <memory>
#include <string>

#include "backend/http/service_config.h"
#include "framework/core/result.h"
#include "platform/container/container.h"
#include "platform/tasks/task.h"

namespace tessary::backend::cross_promo {

enum class Language {
    French = 1,
    English = 2,
    German = 3,
    Spanish = 4,
    Dutch = 5,
    Portuguese = 6,
    Italian = 7,
    Turkish = 8,
    Danish = 9,
    Japanese = 10,
    Korean = 11,
    ChineseTraditional = 12,
    ChineseSimplified = 13,
    Polish = 14,
    Finnish = 15,
    Norwegian = 16,
};

enum class InitializeError {
    InnerException = 1,
    AlreadyInitialized = 2,
    NoCrossPromoAvailable = 3,
    UserNotElected = 4,
    MaxDisplayCountReached = 5,
    AlreadyClicked = 6,
};

enum class DisplayError {
    InnerException = 1,
    NotInitialized = 2,
    TextureNotDownloaded = 3,
    NoCrossPromoAvailable = 4,
    MaxDisplayCountReached = 5,
    AlreadyClicked = 6,
    NotStarted = 7,
    AlreadyEnded = 8,
};

enum class DisplayStatus { Clicked = 1, Closed = 2 };

struct DisplayResult {
    DisplayStatus Status{};
    /// The schedule that was shown.
    int Id = 0;

    std::string ToString() const;
};

/// Neither operation throws: a failure or a cancellation is logged and answered as InnerException.
class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    /// Fetches the schedule, decides whether this player may see it, and starts the download of its picture.
    /// Only after InnerException is there a point in calling it again.
    virtual Task<Result<InitializeError>> InitializeAsync(CancellationToken token) = 0;
    /// Lays the picture over every screen until the player taps it or closes it.
    virtual Task<Result<DisplayResult, DisplayError>> DisplayAsync(CancellationToken token) = 0;
};

/// Bound in the app-wide container, so that the one client and its picture outlive the scenes.
class CrossPromoServiceBuilder {
public:
    /// Later calls answer the first client, whatever their arguments.
    ICrossPromoService& Build(std::string gameId, Language language, bool isProductionEnvironment,
                              TimeSpan timeout = DefaultResponseTimeout);

private:
    Inject<Container> container;
    std::unique_ptr<ICrossPromoService> instance;
};

}  // namespace tessary::backend::cross_promo
