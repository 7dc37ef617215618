#include "analytics/analytics_installers.h"
#include "analytics/client/internal/event_logger_impl.h"
#include "analytics/client/internal/parameter_list_pool.h"
#include "platform/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace tessary::analytics {
namespace {

constexpr int SaveDelay = 500;
constexpr int SavePreferencesDelay = 10;
constexpr TaskHelper::Pacing SendPacing{
    .DelayStart = 3000, .DelayMin = 500, .DelayMid = 5000, .DelayMaxOnError = 30000};
/// Seconds.
constexpr double UserActivityMinDuration = 20;

double RealTime() {
    return FrameLoop::Current().Time(TimeMode::Unscaled);
}

}  // namespace

void EventLogger::InitializeController() {
    files = FileHelper(PersistentDataPath());
    try {
        files.EnsureFolderForVersion(ActualVersion.Number);
    } catch (const FileException& error) {
        Log::Exception("[Corvath] - cannot create root folder: {}", error.what());
    }
    preferences.Read(files);
    StartFirstBatch();
    application->Focus().Subscribe([this](bool hasFocus) { hasFocus ? Enable() : Disable(); }).AddTo(Disposable);
}

void EventLogger::Dispose() {
    Disable();
    AbstractController::Dispose();
}

void EventLogger::Enable() {
    const CancellationToken living = livingTokenSource.Renew(Token());
    TaskHelper::RunLoopTask(SaveDelay, living, [this](int loopCount) {
        return saver.SaveBatchLoopAction(loopCount, Token());
    }).Forget();
    TaskHelper::RunLoopTask(SavePreferencesDelay, living, [this](int) { return SavePreferencesLoopAction(); }).Forget();
    TaskHelper::RunLoopTask(SendPacing, living, [this, living] { return sender.SendBatchAsync(living); }).Forget();
    ReportActivityWhileIdle(living).Forget();
}

void EventLogger::Disable() {
    livingTokenSource.Cancel();
    SavePreferencesLoopAction().Forget();
}

Task<> EventLogger::SavePreferencesLoopAction() {
    if (!preferences.Write()) ReportDiskFull();
    co_return;
}

// So that the length of a visit can be told even when the player only looks.
Task<> EventLogger::ReportActivityWhileIdle(CancellationToken token) {
    while (true) {
        co_await WaitUntil([this] { return RealTime() > lastActivityTime + UserActivityMinDuration; }, token);
        UserActivity();
    }
}

void EventLogger::ReportUserActivity() {
    lastActivityTime = RealTime();
}

void EventLoggerInstaller::InstallBindings(Container& container) const {
    container.Bind<EventLogger>(UserId, Adid).As<IEventLogger>();
    container.Bind<ParameterListPool>().As<IParameterListPool>();
}

}  // namespace tessary::analytics
