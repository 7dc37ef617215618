/*
 * Carries out the burger menu's ways out of the game: the help page, a mail to the support and an
 * invitation to friends. Each goes through the link service and returns its result to the caller
 * instead of logging it. Settings are read inside the callable given to the service, so a failing
 * lookup happens during the service's call and not before it.
 */
#include <fmt/core.h>

#include "levels/user/user_account.h"
#include "menus/links/internal/link_service.h"
#include "menus/links/links.h"
#include "menus/menus_installer.h"
#include "platform/device/device.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::menus {
namespace {

// Percent-encodes byte by byte, so a UTF-8 character of two bytes becomes two escapes: "é" gives
// %C3%A9, a space %20 and a line break %0A. The cast matters where char is signed, as a byte above
// 7F would otherwise be formatted as a negative number.
std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        escaped +=
            Unreserved.contains(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return escaped;
}

class FAQController final : public IFAQController {
    Result<Exception> OpenFAQ() override { return links->OpenPage("FAQUrl", "links.help_page"); }

    Inject<LinkService> links;
};

class ContactUsController final : public IContactUsController {
    Result<Exception> SendContactEmail() override {
        return links->OpenUrl([this] {
            // Subject and body are escaped because a raw "&" would end the field early and a line
            // break may not stand in a URL. The address is inserted as the setting has it.
            return fmt::format("mailto:{}?subject={}&body={}", links->RequiredSetting("links.support_address"),
                               EscapeForUrl(localization->Get("Options_ContactSupport")), EscapeForUrl(Body()));
        });
    }

    /// The empty lines leave the player room to write.
    std::string Body() const {
        // Argument 0, a rule of 23 dashes, is used twice to frame the block. The labels are not
        // localized, so the support reads the same block whatever the player's language.
        return fmt::format(
            "\n\n\n\n{0}\nuid : {1}\nuserGameId : {2}\nembId : {3}\nplatform : {4}\nversion : {5}\n{0}\n",
            std::string(23, '-'), account->UserAccount().Value().UserId, device->UniqueIdentifier(),
            monitoring->DeviceId(), device->PlatformName(), device->ApplicationVersion());
    }

    Inject<LinkService> links;
    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IUserAccountAndPreferencesController> account;
    Inject<IDevice> device;
    Inject<IAppMonitoring> monitoring;
};

class NativeSharingController final : public INativeSharingController {
    // The placeholder is filled by the localization, not here. A translation has to keep {0}, or
    // the invitation goes out without its link.
    static constexpr const char* Invitation =
        "Join me on Letterfield, my new favorite game!\nAvailable on iPhone/iPad and Android: {0}";

    Result<Exception> ShareGame() override {
        // Uses Follow and not OpenUrl, since the share sheet takes a subject and a text and no
        // address is opened. The link is built first, so both settings are read before the sheet
        // appears.
        return links->Follow([this] {
            const std::string link =
                fmt::format("https://{}/share_application?adj_t={}", links->RequiredSetting("links.share_host"),
                            links->RequiredSetting("links.share_tracker"));
            shareSheet->Share(localization->Get("ShareApplication_Subject", "Let's play Letterfield !"),
                              localization->Get("ShareApplication_Content", Invitation, link));
        });
    }

    Inject<LinkService> links;
    Inject<framework::ILocalizationManager> localization;
    Inject<IShareSheet> shareSheet;
};

}  // namespace

void FAQInstaller::InstallBindings(Container& container) const {
    // The class is local to this file, so other code reaches it through the interface bound here.
    BindController<FAQController, IFAQController>(container);
}

void ContactUsInstaller::InstallBindings(Container& container) const {
    BindController<ContactUsController, IContactUsController>(container);
}

void NativeSharingInstaller::InstallBindings(Container& container) const {
    BindController<NativeSharingController, INativeSharingController>(container);
}

}  // namespace tessary::menus
