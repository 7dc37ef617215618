#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {

void InstallAnalytics(Container& container) {
    AnswerAtOnce<framework::WantToInitializeFirebaseCrashlytics, framework::FirebaseCrashlyticsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeAdjustInfo, framework::AdjustInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeCustomTessaryFirebaseTagInfo, framework::CustomTessaryFirebaseTagInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseTagInfo, framework::FirebaseTagInitializedInfo>(container);
}

}  // namespace tessary::app::pending
