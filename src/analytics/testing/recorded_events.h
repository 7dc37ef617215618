/*
 * Stands in for the event client in tests and turns each logging call into one line of text, in
 * call order. The overrides pass their name, parameters and arguments to Add, which formats the
 * line and appends it to Lines. The three status getters return public fields, which a test sets
 * to play a client that moves to a new batch or has met a disk error.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "analytics/client/event_logger.h"

namespace tessary::analytics {

/// Keeps each call as a line: its name, its arguments, then its parameters as "name=value".
class RecordedEvents final : public IEventLogger {
public:
    using Text = const std::string&;

    uint64_t OldestBatchIndex() const override { return Oldest; }
    uint64_t CurrentBatchIndex() const override { return Current; }
    bool DiskErrorReported() const override { return DiskError; }

    void CustomEvent(Text name, bool userAction, EventParameters more) override {
        // The parameters are passed ahead of the arguments because the argument pack has to come
        // last; in the line they still come at the end.
        Add("CustomEvent", more, name, userAction);
    }
    void BannerDisplay(EventParameters more) override { Add("BannerDisplay", more); }
    void InterstitialDisplay(Text screen, EventParameters more) override { Add("InterstitialDisplay", more, screen); }
    void InterstitialOpportunityMissed(Text screen, EventParameters more) override {
        Add("InterstitialOpportunityMissed", more, screen);
    }
    void RewardedDisplay(Text type, EventParameters more) override { Add("RewardedDisplay", more, type); }
    void AdvertisementRevenueEvent(Text unit, Text format, double revenue, Text precision, Text placement, Text network,
                                   Text networkPlacement, Text creative, EventParameters more) override {
        Add("AdvertisementRevenueEvent", more, unit, format, revenue, precision, placement, network, networkPlacement,
            creative);
    }
    void InAppPurchase(bool isProd, double price, Text currency, uint16_t quantity, Text product, Text transaction,
                       bool validated) override {
        // Recorded whether or not it is a production purchase, while the real client leaves
        // sandbox purchases out of its batch.
        Add("InAppPurchase", {}, isProd, price, currency, quantity, product, transaction, validated);
    }
    void GameStarted(Text id, int index, Text lattice, EventParameters more) override {
        Add("GameStarted", more, id, index, lattice);
    }
    void GameEnded(Text id, int index, Text lattice, int64_t score, EventParameters more) override {
        Add("GameEnded", more, id, index, lattice, score);
    }
    void UserPlay(Text id, int index, Text lattice, Text status, Text data, EventParameters more) override {
        Add("UserPlay", more, id, index, lattice, status, data);
    }
    void VirtualCurrency(Text reason, Text currency, int amount, int total, bool userAction, Text lattice, int index,
                         const std::optional<std::string>& object, EventParameters more) override {
        // A missing object is written as "-", so that the number of columns stays the same.
        Add("VirtualCurrency", more, reason, currency, amount, total, userAction, lattice, index, object.value_or("-"));
    }
    void SoftCurrency(int amount, Text currency, int maxGauge, bool userAction, EventParameters more) override {
        Add("SoftCurrency", more, amount, currency, maxGauge, userAction);
    }
    void CollectionUnit(Text type, int amount, Text reason, int reasonAmount, Text rarity, Text theme, Text object,
                        int themeCount, int total, int unlocked, bool userAction, EventParameters more) override {
        Add("CollectionUnit", more, type, amount, reason, reasonAmount, rarity, theme, object, themeCount, total,
            unlocked, userAction);
    }

    // The setters record a repeated value again. The real client notes a change just once, so
    // lines here count calls, not changes.
    void SetUserId(Text value) override { Add("SetUserId", {}, value); }
    void SetAdid(Text value) override { Add("SetAdid", {}, value); }
    void SetGameLanguage(Text value) override { Add("SetGameLanguage", {}, value); }
    void SetExperiment(Text value) override { Add("SetExperiment", {}, value); }
    void SetDifficultyMax(int value) override { Add("SetDifficultyMax", {}, value); }
    void SetStockCoins(int value) override { Add("SetStockCoins", {}, value); }
    // Written as the enumerator's number, so reordering StopPubType changes the expected lines.
    // The braces reject an underlying type that might not fit an int.
    void SetStopPub(StopPubType value) override { Add("SetStopPub", {}, int{std::to_underlying(value)}); }

    std::vector<std::string> Lines;
    // The defaults describe a client with batch 1 open. Code that polls the getters sees a new
    // value at its next poll, as nothing announces a change.
    uint64_t Oldest = 0;
    uint64_t Current = 1;
    bool DiskError = false;

private:
    // GameStarted("a", 0, "normal", {}) becomes "GameStarted a 0 normal". Texts are not quoted, so
    // one with spaces cannot be told from several arguments.
    void Add(std::string line, EventParameters parameters, const auto&... arguments) {
        ((line += fmt::format(" {}", arguments)), ...);
        // No list and an empty list give the same line, though a real batch tells them apart.
        for (const NameValue& parameter : parameters.value_or(std::span<const NameValue>())) {
            // Looks at the long and then the text. A parameter that holds just a double, float or
            // bool shows as "-".
            const std::string value =
                parameter.LongValue ? std::to_string(*parameter.LongValue) : parameter.StringValue.value_or("-");
            line += fmt::format(" {}={}", parameter.Name, value);
        }
        Lines.push_back(std::move(line));
    }
};

}  // namespace tessary::analytics
