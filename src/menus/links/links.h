#pragma once

#include "framework/core/result.h"

namespace tessary::menus {

// The burger menu's ways out of the game. An address that neither a text nor a setting supplies is an error.

class IFAQController {
public:
    virtual ~IFAQController() = default;
    virtual Result<Exception> OpenFAQ() = 0;
};

class IContactUsController {
public:
    virtual ~IContactUsController() = default;
    /// Opens a mail to the support, with what it needs to know about this player and phone.
    virtual Result<Exception> SendContactEmail() = 0;
};

class INativeSharingController {
public:
    virtual ~INativeSharingController() = default;
    virtual Result<Exception> ShareGame() = 0;
};

}  // namespace tessary::menus
