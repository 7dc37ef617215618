#pragma once

#include "platform/container/container.h"
#include "platform/reactive/subject.h"
#include "platform/tasks/waits.h"

namespace tessary {

/// The base of every controller. It adds its subscriptions to `Disposable` and gives `Token()` to its tasks.
class AbstractController : public IInitializable, public IDisposable {
public:
    void Initialize() override { InitializeController(); }

    void Dispose() override {
        lifetime.Cancel();
        Disposable.Dispose();
    }

    CancellationToken Token() const { return lifetime.Token(); }

protected:
    /// A controller of the app-wide container passes `Lifetime::App`, so that its tasks survive a scene change.
    explicit AbstractController(Lifetime span = Lifetime::Scene) : lifetime(span) {}

    virtual void InitializeController() = 0;

    DisposableBag Disposable;

private:
    CancellationTokenSource lifetime;
};

/// A controller that the debug options can reach while it lives.
template <class T>
class AbstractDebuggableController : public AbstractController {
public:
    static inline T* DebugConsoleInstance = nullptr;

    void Initialize() override {
        AbstractController::Initialize();
        DebugConsoleInstance = &dynamic_cast<T&>(*this);
    }

    void Dispose() override {
        AbstractController::Dispose();
        DebugConsoleInstance = nullptr;
    }
};

/// Binds a controller as itself, as the signals it `Emits` and as the interfaces listed.
template <class Controller, class... Interface>
Binder<Controller> BindController(Container& container) {
    return container.Bind<Controller>().template As<Interface...>();
}

/// Binds a stream class as its stream and as the interfaces listed, but not as itself.
template <class Stream, class... Interface>
Binder<Stream> BindStream(Container& container) {
    return container.Bind<Stream>().template As<Interface...>().InterfacesOnly();
}

}  // namespace tessary
