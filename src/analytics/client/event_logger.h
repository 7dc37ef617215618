#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessary::analytics {

struct NameValue {
    std::string Name;
    std::string Value;
};

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void UserPlay(const std::string& levelId, int levelIndex, const std::string& latticeType,
                          const std::string& moveStatus, const std::string& actionData,
                          const std::vector<NameValue>& parameters) = 0;
    virtual void VirtualCurrency(const std::string& reason, const std::string& currency, int amount, int totalAmount,
                                 bool userAction, const std::string& latticeType, int levelIndex,
                                 const std::optional<std::string>& objectId,
                                 const std::vector<NameValue>& parameters) = 0;
    virtual void SoftCurrency(int amount, const std::string& currency, int maxGauge, bool userAction,
                              const std::vector<NameValue>& parameters) = 0;
    virtual void CollectionUnit(const std::string& type, int amount, const std::string& reason, int reasonAmount,
                                const std::string& rarity, const std::string& theme, const std::string& objectId,
                                int themeCount, int totalItems, int unlockedItems, bool userAction,
                                const std::vector<NameValue>& parameters) = 0;
    virtual void SetStockCoins(int value) = 0;
};

}  // namespace tessary::analytics
