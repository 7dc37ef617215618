#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/json/json.h"

namespace tessary::backend::cross_promo {

struct CrossPromoSchedule {
    int Id = 0;
    std::string ImageUrl;
    std::string ClickUrl;
    std::string ImpressionUrl;
    /// The percentage of players who get to see it.
    float AudienceShare = 0;
    /// On this device.
    int MaxImpressionCount = 0;
    float CloseButtonDisplayDelay = 0;
    DateTime StartDateUtc;
    DateTime EndDateUtc;
    /// In the units of the picture, which is 1024 wide.
    float CloseButtonSize = 0;
    float CloseButtonMargin = 0;
    Color CloseCircleColor;
    Color CloseIconColor;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

enum class GetActiveOrComingSchedulesStatus { Ok = 1, NoActiveCrossPromo = 2 };

struct GetActiveOrComingSchedulesResponse {
    GetActiveOrComingSchedulesStatus Status{};
    std::vector<CrossPromoSchedule> Schedules;

    void Fields(JsonFields& json) { json("s", Status)("sc", Schedules); }
    std::string ToString() const;
};

}  // namespace tessary::backend::cross_promo
