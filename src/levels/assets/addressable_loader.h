#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/core/result.h"
#include "platform/container/inject.h"
#include "platform/engine/services.h"
#include "platform/tasks/waits.h"

namespace tessary::levels {

/// The bytes of an asset, such as "data/quiz/en_US.json".
struct TextAsset {
    std::string Text;

    static Result<TextAsset, Exception> Load(const IAssets& assets, const std::string& address);
};

/// A picture that exists: give its key to `Image::SetPicture`.
struct Sprite {
    std::string Key;

    static Result<Sprite, Exception> Load(const IAssets& assets, const std::string& address);
};

/// Loads assets for one owner, each once, and keeps them (and the failures) until `Release`.
/// Make it a member of a class that the container makes, or bind it under an id.
template <class TAddressableType>
class AddressableLoader {
public:
    using Outcome = Result<TAddressableType, Exception>;

    /// A new load ends with the next frame. Never throws: cancellation is an error result too.
    Task<Outcome> LoadAddressable(std::string address, CancellationToken token) {
        const CancellationTokenSource wait(token, cancellationTokenSource.Token());
        try {
            wait.Token().ThrowIfCancellationRequested();
            if (!loaded.contains(address)) {
                loaded.emplace(address, Handle{TAddressableType::Load(*assets, address), FrameLoop::Current().Frame()});
            }
            if (loaded.at(address).startFrame == FrameLoop::Current().Frame()) co_await NextFrame(wait.Token());
            co_return loaded.at(address).outcome;
        } catch (...) {
            co_return Outcome::Err(Exception::Current());
        }
    }

    /// Cancels the pending loads and forgets the others. The loader stays usable.
    void Release() {
        loaded.clear();
        cancellationTokenSource.Renew();
    }

private:
    struct Handle {
        Outcome outcome;
        int64_t startFrame;
    };

    Inject<IAssets> assets;
    std::map<std::string, Handle> loaded;
    CancellationTokenSource cancellationTokenSource;
};

namespace CollectionAddressableHelper {

/// ("avatars", 0) is "avatars_01".
std::string GetAddressableKey(const std::string& categoryIdentifier, int itemIndex);
/// The reverse; ("", 0) without an underscore. Throws FormatException when no number follows the last one.
std::pair<std::string, int> GetCollectionItem(const std::string& addressableKey);

}  // namespace CollectionAddressableHelper
}  // namespace tessary::levels
