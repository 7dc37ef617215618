#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "backend/http/busy_flag.h"
#include "backend/http/response_base.h"
#include "backend/user/authentication_service.h"
#include "framework/cache/cache.h"
#include "framework/core/controller.h"
#include "framework/core/result.h"

// What the individual and the team leaderboard share to deliver scores that a failed request left behind.
namespace tessary::backend {

template <class TEntry>
struct RetryProcessorConfig {
    bool Enabled = true;
    TimeSpan RetryInterval;
};

/// The cache of the scores that wait, and the pass that sends them again. `TEntry` has an Id, a UserId, a Score and a
/// `Destination()`: the entries of one destination travel as one request.
template <class TEntry>
class ScoreRetryQueue {
public:
    using Send = std::function<Task<>(const TEntry& total, const CancellationToken&)>;

    void Add(const std::vector<TEntry>& entries) {
        cache->SetRange(entries);
        cache->Save();
    }

    /// Does nothing while `isSendingScore` is held. It never fails: what could not be delivered stays for the next
    /// pass.
    Task<> Pass(BusyFlag* isSendingScore, Send send, CancellationToken token) {
        if (isSendingScore->IsSet()) co_return;
        const auto held = isSendingScore->Hold();

        std::vector<std::string> settled;
        for (const Group& group : GroupsOfPlayer()) {
            const Delivery delivery = co_await Deliver(send, group.Total, token);
            if (delivery != Delivery::Failed) settled.insert(settled.end(), group.Keys.begin(), group.Keys.end());
            if (delivery == Delivery::Interrupted) break;
        }
        if (settled.empty()) co_return;
        for (const std::string& key : settled) cache->Remove(key);
        cache->Save();
    }

private:
    /// An interrupted request may have arrived, and losing it is better than counting it twice.
    enum class Delivery { Answered, Interrupted, Failed };

    struct Group {
        TEntry Total;
        std::vector<std::string> Keys;
    };

    static Task<Delivery> Deliver(Send send, TEntry total, CancellationToken token) {
        if (token.IsCancellationRequested()) co_return Delivery::Failed;
        try {
            co_await send(total, token);
        } catch (const ResponseRefusal&) {
            co_return Delivery::Answered;
        } catch (const OperationCanceled&) {
            co_return Delivery::Interrupted;
        } catch (const std::exception&) {
            co_return Delivery::Failed;
        }
        co_return Delivery::Answered;
    }

    std::vector<Group> GroupsOfPlayer() const {
        const auto userId = Attempt([this] { return authenticationService->GetUserId(); });
        if (userId.IsErr()) return {};

        std::vector<Group> groups;
        for (const TEntry& entry : cache->GetRawItemsDeepCopy()) {
            if (entry.UserId != userId.UnsafeUnwrap()) continue;
            const auto group = std::ranges::find(groups, entry.Destination(),
                                                 [](const Group& other) { return other.Total.Destination(); });
            if (group == groups.end()) {
                groups.push_back({entry, {entry.Id}});
            } else {
                group->Total.Score += entry.Score;
                group->Keys.push_back(entry.Id);
            }
        }
        return groups;
    }

    Inject<framework::ICache<TEntry>> cache;
    Inject<IAuthenticationService> authenticationService;
};

/// Runs a pass as soon as the cache has loaded and the player has logged in, and then at every interval.
template <class TEntry, class TService, Task<> (TService::*Pass)(CancellationToken)>
class ScoreRetryProcessor final : public AbstractController {
public:
    void Retry() { std::invoke(Pass, *service, Token()).Forget(); }

private:
    void InitializeController() override {
        if (!config->Enabled) return;
        cacheLoadedStream->CombineLatest(*userAuthenticatedStream, [](const auto&, const auto&) { return Unit{}; })
            .First()
            .SelectMany(
                [this] { return Interval(config->RetryInterval.TotalSeconds(), TimeMode::Unscaled).StartWith({}); })
            .Subscribe([this] { Retry(); })
            .AddTo(Disposable);
    }

    Inject<RetryProcessorConfig<TEntry>> config;
    Inject<TService> service;
    Inject<framework::ICacheInitializedStream<TEntry>> cacheLoadedStream;
    Inject<IUserAuthenticatedStream> userAuthenticatedStream;
};

}  // namespace tessary::backend
