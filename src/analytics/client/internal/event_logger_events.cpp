/*
 * Turns the calls of the logger's interface into records for the batch manager. Events pass
 * through Add, which stamps them with the time, and setters pass through AddUserProperty, which
 * drops a value that has not changed. An event caused by the player is added first and then
 * reported as user activity. StartFirstBatch has to come before all of them, because creating the
 * first batch replaces whatever the batch manager held.
 */
#include <cmath>
#include <stdexcept>

#include "analytics/client/internal/event_logger_impl.h"
#include "analytics/client/internal/time_helper.h"

namespace tessary::analytics {
namespace {

using Kind = UserProperties::UserPropertyType;

// Whether an event results from something the player did.
constexpr bool ByPlayer = true;
constexpr bool ByGame = false;

// The record has a field for each sort of value, and the type says which one counts; the rest are
// zero or empty. An integer 7 becomes LongType with 7 as the whole number.
Record<Events::EventParameter> ConvertEventParameter(const NameValue& parameter) {
    const auto make = [&](Data::ValueType type, std::optional<std::string> text, double real, int64_t whole,
                          uint8_t byte) {
        return MakeRecord(Events::CreateEventParameter, parameter.Name, type, std::move(text), real, whole, byte);
    };
    using enum Data::ValueType;
    if (parameter.DoubleValue) return make(DoubleType, {}, *parameter.DoubleValue, 0, 0);
    // A float shares the double's type and is widened, so 0.1f arrives as about 0.1000000015.
    if (parameter.FloatValue) return make(DoubleType, {}, *parameter.FloatValue, 0, 0);
    if (parameter.LongValue) return make(LongType, {}, 0, *parameter.LongValue, 0);
    if (parameter.BoolValue) return make(ByteValue, {}, 0, 0, *parameter.BoolValue ? 1 : 0);
    // Also reached when no value is set at all, which gives a StringType without text.
    return make(StringType, parameter.StringValue, 0, 0, 0);
}

// Keeps a missing list apart from an empty one: no list stays `nullopt`, while an empty span gives
// an empty vector.
std::optional<Records<Events::EventParameter>> ConvertEventParameters(EventParameters parameters) {
    if (!parameters) return std::nullopt;
    Records<Events::EventParameter> records;
    for (const NameValue& parameter : *parameters) records.push_back(ConvertEventParameter(parameter));
    return records;
}

}  // namespace

// The fields have to come in the order of the generated Create function, whose last field is the
// time. They are taken by value because the record is packed later, when the caller's strings may
// be gone.
template <class Table, class Create, class... Field>
void EventLogger::Add(BatchList<Table> BatchT::* list, Create create, Field... fields) {
    batchManager.AddEvent(list, MakeRecord(create, std::move(fields)..., TimeHelper::GetTs(*clock)));
}

// The ids become the starting state of the first batch, so no change is recorded for them, and
// setting the same id again later records nothing. An id that is still empty is left out.
void EventLogger::StartFirstBatch() {
    std::vector<UserProperty> ids;
    if (!uid.empty()) ids.emplace_back(Kind::UserId, UserProperties::CreateUserIdProperty, uid);
    if (!adid.empty()) ids.emplace_back(Kind::AdId, UserProperties::CreateAdidProperty, adid);
    batchManager.CreateBatch(std::move(ids));
}

void EventLogger::UserActivity() {
    Add(&BatchT::UserActivities, Events::CreateUserActivityEvent, ByPlayer);
    ReportUserActivity();
}

void EventLogger::CustomEvent(const std::string& name, bool userAction, EventParameters parameters) {
    Add(&BatchT::CustomEvents, Events::CreateCustomEvent, name, ConvertEventParameters(parameters), userAction);
    if (userAction) ReportUserActivity();
}

// All ad displays share one list and are told apart by their type. A banner has no location to
// give.
void EventLogger::BannerDisplay(EventParameters parameters) {
    Add(&BatchT::AdvertisementDisplays, Events::CreateAdvertisementDisplayEvent, Events::AdType::banner,
        /*location=*/Absent, ConvertEventParameters(parameters), ByGame);
}

// `postScreen` fills the location field that a banner leaves absent.
void EventLogger::InterstitialDisplay(const std::string& postScreen, EventParameters parameters) {
    Add(&BatchT::AdvertisementDisplays, Events::CreateAdvertisementDisplayEvent, Events::AdType::interstitial,
        postScreen, ConvertEventParameters(parameters), ByGame);
}

// Goes to a list of its own, so a missed opportunity does not appear among the displays.
void EventLogger::InterstitialOpportunityMissed(const std::string& postScreen, EventParameters parameters) {
    Add(&BatchT::AdvertisementOpportunityMissed, Events::CreateAdvertisementOpportunityMissedEvent,
        Events::AdType::interstitial, postScreen, ConvertEventParameters(parameters), ByGame);
}

// The location field carries the video type here.
void EventLogger::RewardedDisplay(const std::string& videoType, EventParameters parameters) {
    Add(&BatchT::AdvertisementDisplays, Events::CreateAdvertisementDisplayEvent, Events::AdType::rewardedvideo,
        videoType, ConvertEventParameters(parameters), ByGame);
}

void EventLogger::AdvertisementRevenueEvent(const std::string& adUnit, const std::string& adFormat,
                                            double publisherRevenue, const std::string& precision,
                                            const std::string& placement, const std::string& networkName,
                                            const std::string& networkPlacement, const std::string& creativeID,
                                            EventParameters parameters) {
    // The order differs from that of the signature: the creative and the network come before the
    // placement. Many of these are strings, so a swapped pair would still compile.
    Add(&BatchT::AdvertisementRevenues, Events::CreateAdvertisementRevenueEvent, adUnit, adFormat, creativeID,
        networkName, networkPlacement, placement, publisherRevenue, precision, ConvertEventParameters(parameters),
        ByGame);
}

void EventLogger::InAppPurchase(bool isProdEnv, double localizedPrice, const std::string& isoCurrencyCode,
                                uint16_t quantity, const std::string& productId, const std::string& transactionId,
                                bool validated) {
    if (!isProdEnv) return;
    // The price travels as whole millionths of the currency unit: 4.99 becomes 4990000. It is
    // rounded because the product can fall just below a whole number, where a plain cast would
    // lose one. The quantity is sent separately and not multiplied in.
    const int64_t micros = std::llrint(localizedPrice * 1e6);
    Add(&BatchT::InApps, Events::CreateInAppEvent, micros, isoCurrencyCode, transactionId, quantity, productId,
        validated, ByGame);
}

void EventLogger::GameStarted(const std::string& levelId, int levelIndex, const std::string& latticeType,
                              EventParameters parameters) {
    Add(&BatchT::GameStarteds, Events::CreateGameStartedEvent, levelId, levelIndex, latticeType,
        ConvertEventParameters(parameters), ByPlayer);
    ReportUserActivity();
}

void EventLogger::GameEnded(const std::string& levelId, int levelIndex, const std::string& latticeType, int64_t score,
                            EventParameters parameters) {
    // The score goes before the lattice type here, unlike in the signature.
    Add(&BatchT::GameEndeds, Events::CreateGameEndedEvent, levelId, levelIndex, score, latticeType,
        ConvertEventParameters(parameters), ByPlayer);
    ReportUserActivity();
}

void EventLogger::UserPlay(const std::string& levelId, int levelIndex, const std::string& latticeType,
                           const std::string& moveStatus, const std::string& actionData, EventParameters parameters) {
    Add(&BatchT::UserPlays, Events::CreateUserPlayEvent, levelId, levelIndex, latticeType, moveStatus, actionData,
        ConvertEventParameters(parameters), ByPlayer);
    ReportUserActivity();
}

void EventLogger::VirtualCurrency(const std::string& reason, const std::string& currency, int amount, int totalAmount,
                                  bool userAction, const std::string& latticeType, int levelIndex,
                                  const std::optional<std::string>& objectId, EventParameters parameters) {
    // `objectId` moves up to third place and stays an optional, so having no object is not turned
    // into an empty string. The amount and the total are both integers, and the compiler would not
    // notice a swap.
    Add(&BatchT::VirtualCurrencies, Events::CreateVirtualCurrencyEvent, reason, currency, objectId, amount, totalAmount,
        latticeType, levelIndex, ConvertEventParameters(parameters), userAction);
    if (userAction) ReportUserActivity();
}

void EventLogger::SoftCurrency(int amount, const std::string& currency, int maxGauge, bool userAction,
                               EventParameters parameters) {
    Add(&BatchT::SoftCurrencies, Events::CreateSoftCurrencyEvent, amount, currency, maxGauge,
        ConvertEventParameters(parameters), userAction);
    if (userAction) ReportUserActivity();
}

void EventLogger::CollectionUnit(const std::string& type, int amount, const std::string& reason, int reasonAmount,
                                 const std::string& rarity, const std::string& theme, const std::string& objectId,
                                 int themeCount, int totalItems, int unlockedItems, bool userAction,
                                 EventParameters parameters) {
    // Follows the signature, with the parameters and the flag at the end. Neighbours such as
    // `totalItems` and `unlockedItems` share a type, so their order needs care when the table
    // changes.
    Add(&BatchT::CollectionUnits, Events::CreateCollectionUnitEvent, type, amount, reason, reasonAmount, rarity, theme,
        objectId, themeCount, totalItems, unlockedItems, ConvertEventParameters(parameters), userAction);
    if (userAction) ReportUserActivity();
}

// In this and the other setters, the braces build a UserProperty that holds the plain value for
// comparison and a record for packing. The kind and the Create function have to belong together:
// the slot is chosen from the kind alone, and nothing checks that the value table fits it.
void EventLogger::SetUserId(const std::string& value) {
    batchManager.AddUserProperty({Kind::UserId, UserProperties::CreateUserIdProperty, value});
}

void EventLogger::SetAdid(const std::string& value) {
    batchManager.AddUserProperty({Kind::AdId, UserProperties::CreateAdidProperty, value});
}

void EventLogger::SetGameLanguage(const std::string& language) {
    batchManager.AddUserProperty({Kind::GameLanguage, UserProperties::CreateGameLanguageProperty, language});
}

void EventLogger::SetExperiment(const std::string& experiment) {
    batchManager.AddUserProperty({Kind::Experiment, UserProperties::CreateExperimentProperty, experiment});
}

void EventLogger::SetDifficultyMax(int difficultyIndex) {
    batchManager.AddUserProperty({Kind::DifficultyMax, UserProperties::CreateDifficultyMaxProperty, difficultyIndex});
}

void EventLogger::SetStockCoins(int value) {
    // Widened so that the value is held as the variant's int64_t; a plain int would choose the
    // int32_t alternative.
    batchManager.AddUserProperty({Kind::StockCoins, UserProperties::CreateStockCoinsProperty, int64_t{value}});
}

void EventLogger::SetStopPub(StopPubType type) {
    // The cast below would accept any number, so the range is checked first: 0 to 4 pass, while 5
    // throws before anything is recorded. The cast also relies on both enums giving a name the
    // same number, so a new value has to be added to both, and to this check.
    if (type < StopPubType::None || type > StopPubType::Gift) throw std::out_of_range("type");
    batchManager.AddUserProperty(
        {Kind::StopPub, UserProperties::CreateStopPubProperty, static_cast<UserProperties::StopPubType>(type)});
}

}  // namespace tessary::analytics
