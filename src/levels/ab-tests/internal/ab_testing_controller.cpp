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

class ABTestingController final : public AbstractController, public ReactiveProperty<AssignedABTestId> {
public:
    ABTestingController() : ReactiveProperty(WithoutValue()) {}

private:
    void InitializeController() override {
        const std::string id = KeepOrAssign();
        monitoring->AddSessionProperty("experiment", id, true);
        Set({id, true});
    }

    std::string KeepOrAssign() {
        const ExperimentIds& forNewPlayers = experiment->AvailableExperimentsIdsForNewPlayers();
        const ExperimentIds& forOldPlayers = experiment->AvailableExperimentsIdsForOldPlayers();
        const std::string savedName = PreferenceStore::GetString(ABTestNameKey);
        if (savedName.empty()) return AssignFrom(forNewPlayers);

        const std::string savedId = PreferenceStore::GetString(ABTestAssignedIdKey, "default");
        const bool isOffered =
            std::ranges::count(forNewPlayers, savedId) + std::ranges::count(forOldPlayers, savedId) > 0;
        return savedName == experiment->ABTestName() && isOffered ? savedId : AssignFrom(forOldPlayers);
    }

    std::string AssignFrom(const ExperimentIds& ids) {
        const std::string& id = ids.at(random->Range(0, static_cast<int>(ids.size())));
        PreferenceStore::SetString(ABTestNameKey, experiment->ABTestName());
        PrefsHelper::SetAndSaveString(ABTestAssignedIdKey, id);
        return id;
    }

    Inject<IABTestConfiguration> experiment;
    Inject<IAppMonitoring> monitoring;
    Inject<IRandom> random;
};

}  // namespace

void ABTestingInstaller::InstallBindings(Container& container) const {
    container.BindFactory<IABTestConfiguration>([configuration = Configuration] { return configuration; });
    BindController<ABTestingController, IReadOnlyReactiveProperty<AssignedABTestId>, IObservable<AssignedABTestId>>(
        container);
}

void TessaryABTestInstaller::InstallBindings(Container& container) const {
    container.Install<ABTestingInstaller>(std::make_shared<DefaultABTestConfiguration>());
}

}  // namespace tessary::levels
