#include "ads/ad_streams.h"
#include "app/pending/pending.h"

namespace tessary::app::pending {

void InstallAds(Container& container) {
    BindSilent<ads::IAdInterstitialShownStream>(container);
    BindSilent<ads::IAdRewardedResultStream>(container);
}

}  // namespace tessary::app::pending
