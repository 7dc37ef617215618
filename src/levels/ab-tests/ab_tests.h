#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessary {
class Container;
}

namespace tessary::levels {

/// The player's variant. Bound as a read-only reactive property, which has no value until the assignment.
struct AssignedABTestId {
    std::string id;
    bool isInitialized = false;

    const std::string& Id() const {
        if (!isInitialized) throw std::logic_error("[ABTest] Try to access abTestValue while not initialized");
        return id;
    }

    bool operator==(const AssignedABTestId&) const = default;
};

using ExperimentIds = std::vector<std::string>;

/// The one experiment that the game runs.
class IABTestConfiguration {
public:
    virtual ~IABTestConfiguration() = default;

    virtual const ExperimentIds& AvailableExperimentsIdsForNewPlayers() const = 0;
    virtual const ExperimentIds& AvailableExperimentsIdsForOldPlayers() const = 0;
    virtual const std::string& ABTestName() const = 0;
    virtual bool IsLevelGameConfigurationABTest() const { return false; }
    virtual std::string GetPostfixGameLevelConfigFile(const std::string& /*assignedABTestId*/) const { return {}; }
};

class FullCustomABTestConfiguration : public IABTestConfiguration {
public:
    FullCustomABTestConfiguration(ExperimentIds forNewPlayers, ExperimentIds forOldPlayers, std::string name)
        : forNewPlayers(std::move(forNewPlayers)), forOldPlayers(std::move(forOldPlayers)), name(std::move(name)) {}

    const ExperimentIds& AvailableExperimentsIdsForNewPlayers() const override { return forNewPlayers; }
    const ExperimentIds& AvailableExperimentsIdsForOldPlayers() const override { return forOldPlayers; }
    const std::string& ABTestName() const override { return name; }

private:
    ExperimentIds forNewPlayers;
    ExperimentIds forOldPlayers;
    std::string name;
};

struct DefaultABTestConfiguration final : FullCustomABTestConfiguration {
    DefaultABTestConfiguration() : FullCustomABTestConfiguration({"default"}, {"default"}, "default") {}
};

/// Without a name, each app version starts a new experiment, here and below.
struct ConfigValueServiceOverrideABTestConfiguration final : FullCustomABTestConfiguration {
    ConfigValueServiceOverrideABTestConfiguration(const ExperimentIds& ids, const std::string& appVersion,
                                                  const std::optional<std::string>& name = {})
        : FullCustomABTestConfiguration(ids, ids, name.value_or("confValOver_" + appVersion)) {}
};

/// Each variant plays its own level catalogue.
class LevelConfigABTestConfiguration final : public FullCustomABTestConfiguration {
public:
    using Postfix = std::function<std::string(const std::string& assignedABTestId)>;

    LevelConfigABTestConfiguration(ExperimentIds forNewPlayers, ExperimentIds forOldPlayers, Postfix postfix,
                                   const std::string& appVersion, const std::optional<std::string>& name = {})
        : FullCustomABTestConfiguration(std::move(forNewPlayers), std::move(forOldPlayers),
                                        name.value_or("levelConfig_" + appVersion)),
          postfix(std::move(postfix)) {}

    bool IsLevelGameConfigurationABTest() const override { return true; }
    std::string GetPostfixGameLevelConfigFile(const std::string& id) const override { return postfix(id); }

private:
    Postfix postfix;
};

class IDebugConsoleABTestController {
public:
    virtual ~IDebugConsoleABTestController() = default;
    /// Moves the player to that variant for good. Throws std::invalid_argument if the experiment does not offer it.
    virtual void Assign(const std::string& id) = 0;
};

struct ABTestingInstaller {
    std::shared_ptr<IABTestConfiguration> Configuration;
    void InstallBindings(Container& container) const;
};

/// The experiment of the game as shipped: everybody plays "default".
struct TessaryABTestInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
