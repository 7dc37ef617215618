/*
 * Leaves the key, the stream and the emitted value to the subclass and does the rest: it reads the
 * saved count, subscribes, and for each item raises and saves the count before it emits.
 */
#pragma once

#include <string>

#include "framework/core/controller.h"
#include "platform/storage/preference_store.h"

namespace tessary::framework {

/// Counts a stream over the life of the installation, and emits a `TReturn` with each new count.
template <class TIncrement, class TReturn>
class BasicCounterController : public AbstractController, public Emits<TReturn> {
protected:
    // Asked again at each count, so it must return the same key throughout.
    virtual std::string GetKey() const = 0;
    virtual Observable<TIncrement> GetIncrementStream() const = 0;
    virtual TReturn CreateReturnType(const TIncrement& increment, int counterValue) const = 0;

private:
    void InitializeController() final {
        // The saved count is read before the subscription, because an item may arrive while
        // subscribing.
        counter = GetOrCreateIntProperty(GetKey(), 0);
        GetIncrementStream().Subscribe([this](const TIncrement& increment) { Count(increment); }).AddTo(Disposable);
    }

    static int GetOrCreateIntProperty(const std::string& propertyName, int initialValue) {
        if (!PreferenceStore::HasKey(propertyName)) PreferenceStore::SetInt(propertyName, initialValue);
        return PreferenceStore::GetInt(propertyName);
    }

    void Count(const TIncrement& increment) {
        // With 7 saved, the next item stores 8 and then emits 8, so listeners find the new count
        // already saved.
        PrefsHelper::SetAndSaveInt(GetKey(), ++counter);
        // `Emit` comes from a base that depends on `TReturn`, so the compiler finds it only
        // through `this`.
        this->Emit(CreateReturnType(increment, counter));
    }

    int counter = 0;
};

}  // namespace tessary::framework
