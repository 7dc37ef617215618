/*
 * Decides which experiment group the player belongs to and announces it. At initialization the
 * controller keeps the stored group if it still fits the experiment, and otherwise draws a random
 * one and stores it. Assign, the debug console's entry, replaces the group later. Both paths end
 * in Publish, which informs the monitoring session before the observers of the property.
 */
#include <algorithm>

#include "framework/core/controller.h"
#include "levels/ab-tests/ab_tests.h"
#include "platform/random.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/storage/preference_store.h"

namespace tessary::levels {
namespace {

constexpr const char* ABTestNameKey = "OVABTestName";
constexpr const char* ABTestAssignedIdKey = "OVABTestId";

class ABTestingController final : public AbstractController,
                                  public ReactiveProperty<AssignedABTestId>,
                                  public IDebugConsoleABTestController {
public:
    ABTestingController() : ReactiveProperty(WithoutValue()) {}

private:
    void InitializeController() override { Publish(KeepOrAssign()); }

    void Assign(const std::string& id) override {
        // Checked before anything is written, so a rejected id leaves the stored and the published
        // group as they were.
        if (!IsOffered(id)) throw std::invalid_argument("The experiment has no group \"" + id + "\"");
        Store(id);
        Publish(id);
    }

    void Publish(const std::string& id) {
        monitoring->AddSessionProperty("experiment", id, true);
        Set({id, true});
    }

    bool IsOffered(const std::string& id) const {
        return std::ranges::count(experiment->AvailableExperimentsIdsForNewPlayers(), id) > 0 ||
               std::ranges::count(experiment->AvailableExperimentsIdsForOldPlayers(), id) > 0;
    }

    std::string KeepOrAssign() {
        const std::string savedName = PreferenceStore::GetString(ABTestNameKey);
        // Without a stored experiment name the player counts as new; with one, a redraw uses the
        // list for old players.
        if (savedName.empty()) return AssignFrom(experiment->AvailableExperimentsIdsForNewPlayers());

        const std::string savedId = PreferenceStore::GetString(ABTestAssignedIdKey, "default");
        // The name guards against an id left by another experiment: with "A" stored and "B"
        // running, even an id that B also offers is drawn again.
        if (savedName == experiment->ABTestName() && IsOffered(savedId)) return savedId;
        return AssignFrom(experiment->AvailableExperimentsIdsForOldPlayers());
    }

    std::string AssignFrom(const ExperimentIds& ids) {
        // An empty list ends in an exception, because at rejects every index into it.
        const std::string& id = ids.at(random->Range(0, static_cast<int>(ids.size())));
        Store(id);
        return id;
    }

    void Store(const std::string& id) const {
        PreferenceStore::SetString(ABTestNameKey, experiment->ABTestName());
        PrefsHelper::SetAndSaveString(ABTestAssignedIdKey, id);
    }

    Inject<IABTestConfiguration> experiment;
    Inject<IAppMonitoring> monitoring;
    Inject<IRandom> random;
};

}  // namespace

void ABTestingInstaller::InstallBindings(Container& container) const {
    // The lambda holds its own copy of the pointer, so it does not depend on the installer's
    // lifetime.
    container.BindFactory<IABTestConfiguration>([configuration = Configuration] { return configuration; });
    BindController<ABTestingController, IReadOnlyReactiveProperty<AssignedABTestId>, IObservable<AssignedABTestId>,
                   IDebugConsoleABTestController>(container);
}

void TessaryABTestInstaller::InstallBindings(Container& container) const {
    container.Install<ABTestingInstaller>(std::make_shared<DefaultABTestConfiguration>());
}

}  // namespace tessary::levels
