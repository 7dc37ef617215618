/*
 * Holds at most one save value in memory, filled either from the running mode through its provider
 * or from a JSON file. The value can then be validated, read or turned into text; writing that
 * text to a file is left to the caller.
 */
#pragma once

#include "framework/io/io_service.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "platform/container/inject.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary::gameplay_model {

/// One mode's part of the level save, between its controller and its file.
template <class TData>
class GameplaySaveCache final : public IGameplaySaveCache, public IGameplaySaveReader<TData> {
public:
    void Clear() override { cache = {}; }
    void Build() override { cache = Optionals::Of(provider->WriteSave()); }
    bool HasValue() const override { return cache.HasValue; }
    // The validator is asked only when there is a value.
    bool Validate() const override { return cache.HasValue && validator->ValidateSave(cache.Value); }
    Optional<TData> ReadSave() override { return cache; }

    bool Read(const std::string& path) override {
        const auto read = ioService->template ReadJsonFile<TData>(path);
        if (read.IsOk()) {
            // Reached only on success, so a failed read leaves the earlier value in the cache;
            // call Clear first if it must not survive.
            cache = Optionals::Of(read.UnsafeUnwrap());
        } else if (!read.UnsafeGetErr().template Is<FileNotFoundException>()) {
            // A missing file is not logged, as it simply means that nothing has been saved there.
            Log::Exception(framework::ReadFailureLine(path, read.UnsafeGetErr()));
        }
        return read.IsOk();
    }

    Optional<std::string> Serialize() const override {
        std::string text;
        // An exception while serializing is logged and turned into an empty result instead of
        // reaching the caller.
        const bool made = Attempt([this] { return SerializeJson(cache.Value); }).LogIfException().TryUnwrap(text);
        return {std::move(text), made};
    }

private:
    Inject<IGameplaySaveProvider<TData>> provider;
    Inject<IGameplaySaveValidator<TData>> validator;
    Inject<framework::IIoService> ioService;
    Optional<TData> cache;
};

}  // namespace tessary::gameplay_model
