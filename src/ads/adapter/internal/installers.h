/*
 * Declares one binding function per part of the ad adapter and gathers them in a single installer.
 */
#pragma once

#include "platform/container/container.h"

namespace tessary::ads {

// Also binds the SDK listener and the initialized stream, which the banner, interstitial and
// rewarded adapters wait for.
void BindAdapterEventStreams(Container& container);
void BindInterstitialAdapter(Container& container);
void BindRewardedAdapter(Container& container);
void BindBannerAdapter(Container& container);
void BindAdapterInitialization(Container& container);

/// Binds everything of ad_adapter.h and ad_events.h.
struct AppLovinInstaller {
    void InstallBindings(Container& container) const {
        BindAdapterEventStreams(container);
        BindBannerAdapter(container);
        BindInterstitialAdapter(container);
        BindRewardedAdapter(container);
        BindAdapterInitialization(container);
    }
};

}  // namespace tessary::ads
