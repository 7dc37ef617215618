#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/reactive/subject.h"

namespace tessary::ui {

/// Work that is started by an event and reports its own end, such as an animation that runs to a cue.
class SynchronizedActionScript {
public:
    void Invoke(const std::function<void()>& initialize, std::function<void()> finalize) {
        // Stored first, because a listener may finish at once.
        finalizeAction = std::move(finalize);
        initialize();
        OnInvoke.OnNext();
    }

    void Finish() {
        if (const auto finalize = std::exchange(finalizeAction, nullptr)) finalize();
    }

    Subject<> OnInvoke;

private:
    std::function<void()> finalizeAction;
};

/// Starts several actions and emits once, when the last of them has finished.
class WaitAllExtentionScript {
public:
    void WaitAll() {
        if (Actions.empty()) return;
        // Our own count holds the end back while the later actions have yet to start.
        ++counter;
        for (SynchronizedActionScript* action : Actions) action->Invoke([this] { ++counter; }, [this] { FinishOne(); });
        FinishOne();
    }

    std::vector<SynchronizedActionScript*> Actions;
    Subject<> OnFinished;

private:
    void FinishOne() {
        if (--counter == 0) OnFinished.OnNext();
    }

    int counter = 0;
};

}  // namespace tessary::ui
