/*
 * Declares the stored managers behind the remembered-value interfaces. Get reads a field and never
 * storage, so Initialize has to run before the first Get, or the caller sees the default.
 */
#pragma once

#include "framework/io/io_service.h"
#include "leaderboard-bundle/services/login_managers.h"
#include "platform/container/container.h"

namespace tessary::leaderboard_bundle {

class LastLoginTypeManager final : public ILastLoginTypeManager, public IInitializable {
public:
    void Initialize() override;
    backend::LoginType Get() const override { return loginType; }
    void Set(backend::LoginType value) override;

private:
    // Guest until Initialize has read the stored type.
    backend::LoginType loginType = backend::LoginType::Guest;
};

class LastLinkTypesManager final : public ILastLinkTypesManager, public IInitializable {
public:
    void Initialize() override;
    backend::LinkTypes Get() const override { return linkTypes; }
    void Set(backend::LinkTypes value) override;

private:
    backend::LinkTypes linkTypes = backend::LinkTypes::None;
};

class AppleQuickTokenManager final : public IAppleQuickTokenManager, public IInitializable {
public:
    void Initialize() override;
    std::string Get() const override { return quickToken; }
    void Set(std::string value) override;

private:
    // Held decrypted, so Get needs no decryption and cannot fail on it.
    std::string quickToken;
    // Needed by Initialize as well as Set, so it must be injected before the container initializes
    // this object.
    Inject<framework::IIoService> ioService;
};

}  // namespace tessary::leaderboard_bundle
