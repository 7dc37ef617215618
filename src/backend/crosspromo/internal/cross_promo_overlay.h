#pragma once

#include "backend/crosspromo/cross_promo.h"
#include "backend/crosspromo/internal/cross_promo_schedule.h"
#include "platform/http/picture.h"

namespace tessary::backend::cross_promo {

/// Shows the picture above everything until the player taps it or its close button. However it ends, the overlay goes.
Task<DisplayStatus> ShowOverlay(CrossPromoSchedule schedule, Picture picture, CancellationToken token);

}  // namespace tessary::backend::cross_promo
