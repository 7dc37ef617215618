/*
 * Makes up leaderboard players by switching to a new id for each and then sending a name, a
 * picture and a score. The id lives in the preference store, where the provider writes it and from
 * where the bundle's id function gets it. A run therefore changes the id that the whole game uses,
 * and puts the earlier one back at its end.
 */
#include "debug/fake-users/fake_users.h"

#include <array>

#include "leaderboard-bundle/services/delegates.h"
#include "platform/finally.h"
#include "platform/guid.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"
#include "platform/text/format.h"

namespace tessary::debug {
namespace {

constexpr std::array firstnames{"Alice",     "Bob",     "Charlie", "Dave",  "Eve",    "Frank", "Grace",
                                "Henry",     "Ivan",    "Judy",    "Kevin", "Lorenz", "Mike",  "Nikolas",
                                "Oscar",     "Patrick", "Quentin", "Romeo", "Sally",  "Tom",   "Ulysses",
                                "Valentine", "William", "Xavier",  "Yusuf", "Zoe"};
constexpr std::string_view middleName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array lastnames{"Anderson", "Brown",    "Clark",   "Davis",     "Evans", "Fisher",   "Garcia",
                               "Howard",   "Irvin",    "Jackson", "Kramer",    "Lopez", "Martinez", "Neumann",
                               "Olson",    "Parker",   "Quinn",   "Rodriguez", "Smith", "Taylor",   "Ulrich",
                               "Vance",    "Williams", "Xavier",  "Young",     "Zimmer"};

constexpr double SecondsBetweenCalls = 1;
constexpr int MaxScore = 49;

}  // namespace

std::string FakeUserGameIdProvider::FakeUserGameId() const {
    return PreferenceStore::GetString(FakeUserGameIdPrefKey, device->UniqueIdentifier());
}

void FakeUserGameIdProvider::SetFakeUserGameId(const std::string& id) {
    PreferenceStore::SetString(FakeUserGameIdPrefKey, id);
}

std::string DebugConsoleFakeScoreController::GenerateFakeName() {
    const auto pick = [this](const auto& list) { return list[random->Range(0, static_cast<int>(list.size()))]; };
    // A std::string, as adding a char to a bare const char* would move the pointer instead. The
    // parts join as in "Alice B. Clark".
    const std::string first = pick(firstnames);
    const char initial = pick(middleName);
    return first + ' ' + initial + ". " + pick(lastnames);
}

Task<> DebugConsoleFakeScoreController::CreateFakeUsers(int userCount) {
    // Otherwise this run would take the other's fake id for the tester's own.
    while (running) co_await NextFrame(Token());
    // No co_await lies between the end of the wait and this line, so two runs on one thread cannot
    // both get past it.
    running = true;
    // The backup is read here, before the first user replaces the id. If none was stored, it is
    // the device's identifier, which the restore then stores explicitly.
    const Finally restore([this, backup = idProvider->FakeUserGameId()] {
        idProvider->SetFakeUserGameId(backup);
        // Any save during the run has written a fake id to disk.
        PreferenceStore::Save();
        running = false;
    });

    for (int i = 0; i < userCount; ++i) co_await CreateFakeUser(Token());
    Log::Info("CreateFakeUsers:Complete");
}

// A refused call only leaves this user without a name, a picture or a score.
Task<> DebugConsoleFakeScoreController::CreateFakeUser(CancellationToken token) {
    const std::string id = NewGuid();
    Log::Info("{}:CreateUser", id);
    // Has to come before the calls below, which would otherwise go out under the previous id.
    idProvider->SetFakeUserGameId(id);

    const std::string name = GenerateFakeName();
    Log::Info("{}:SetName:{}", id, name);
    co_await users->SafeSetUserNameAsync(name, token);
    co_await Delay(SecondsBetweenCalls, token);

    const meta::CollectionCategoryInfo& category = avatars->GetCategory(0);
    // The draw starts at 0 and picture numbers at 1: of 12 items, a draw of 6 gives number 7,
    // written with two digits as 07.
    const int number = 1 + random->Range(0, static_cast<int>(category.Items.size()));
    const std::string pictureId = Format("{0}_{1:00}", category.Identifier, number);
    Log::Info("{}:SetPic:{}", id, pictureId);
    co_await users->SafeSetUserPictureIdAsync(pictureId, token);
    co_await Delay(SecondsBetweenCalls, token);

    // The upper bound is exclusive, hence the + 1: scores run from 1 to 49.
    const int score = random->Range(1, MaxScore + 1);
    Log::Info("{}:SetScore:{}", id, score);
    co_await leaderboard->SafeIncreaseScoreAsync(score, token);
    co_await Delay(SecondsBetweenCalls, token);
}

void FakeScoreInstaller::InstallBindings(Container& container) const {
    using leaderboard_bundle::GetUserGameIdFunc;

    BindController<FakeUserGameIdProvider>(container);
    container.Unbind<GetUserGameIdFunc>();
    // Asks the provider on each call, so a changed id is seen by the next one. The function refers
    // to the container, which must outlive it.
    container.BindValue(
        GetUserGameIdFunc([&container] { return container.Resolve<FakeUserGameIdProvider>().FakeUserGameId(); }));
    BindController<DebugConsoleFakeScoreController>(container);
}

}  // namespace tessary::debug
