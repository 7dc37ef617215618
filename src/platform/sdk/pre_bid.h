#pragma once

#include <any>
#include <functional>
#include <string>

namespace tessary::pre_bid {

enum class SlotKind { Banner, Interstitial, Video };

struct Slot {
    SlotKind Kind{};
    std::string Id{};
    int Width = 0;
    int Height = 0;

    bool operator==(const Slot&) const = default;
};

struct Answer {
    bool Succeeded = false;
    /// The bid or the error, which only the mediation SDK can read.
    std::any Payload{};
};

struct StartOptions {
    std::string AppId;
    /// The mediation SDK's number in the partner's list.
    int MediationNetwork = 0;
    bool TestMode = false;
    bool Logging = false;
};

/// The SDK of a partner who bids before the mediation's auction.
class IPreBidSdk {
public:
    using RequestId = int;

    virtual ~IPreBidSdk() = default;
    virtual void Start(const StartOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    /// `answer` may be called on any thread.
    virtual RequestId RequestBid(const Slot& slot, std::function<void(Answer)> answer) = 0;
    virtual void StopAutoRefresh(RequestId bannerRequest) = 0;
};

}  // namespace tessary::pre_bid
