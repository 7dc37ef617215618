/*
 * Builds the addresses of the game's outgoing links and hands them to the browser or the share
 * sheet. Each public action passes a lambda to Follow, which refuses to run it before the texts
 * are loaded and returns an exception as an error Result. The address is put together inside that
 * lambda, so an empty setting stops the action before anything opens.
 */
#include "menus/links/internal/links_controller.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/text/strings.h"

namespace tessary::menus {
namespace {

// Works on bytes, not characters: a space becomes %20, and "é" in UTF-8 becomes %C3%A9.
std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        // Without the cast, a byte above 0x7F could be formatted as a negative number where char
        // is signed.
        escaped +=
            Unreserved.contains(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return escaped;
}

}  // namespace

void LinksController::InitializeController() {
    localizationReady->Subscribe([this] { localizationInitialized = true; }).AddTo(Disposable);
}

Result<Exception> LinksController::OpenPrivacyPolicy() const {
    return Follow([this] {
        // The path takes the first two letters of the language in lower case, so "PT-BR" would
        // give "pt".
        browser->OpenUrl(fmt::format("https://{}/privacy/{}/index.html", RequiredSetting("links.site_host"),
                                     ToLower(localization->GetLanguage().substr(0, 2))));
    });
}

Result<Exception> LinksController::OpenFAQ() const {
    return Follow([this] { browser->OpenUrl(Address("FAQUrl", "links.help_page")); });
}

Result<Exception> LinksController::OpenStorePage() const {
    return Follow([this] { browser->OpenUrl(Address("RateApplication_Android_URL", "links.store_page")); });
}

Result<Exception> LinksController::SendContactEmail() const {
    return Follow([this] {
        // The blank lines at the top leave room for the player's message. Argument 0, a line of 23
        // dashes, is used twice to frame the details.
        const std::string body =
            fmt::format("\n\n\n\n{0}\nuid : {1}\nuserGameId : {2}\nembId : {3}\nplatform : {4}\nversion : {5}\n{0}\n",
                        std::string(23, '-'), account->UserAccount().Value().UserId, device->UniqueIdentifier(),
                        monitoring->DeviceId(), device->PlatformName(), device->ApplicationVersion());
        // Subject and body are escaped because a raw "&" or line break would break up the mailto
        // address.
        browser->OpenUrl(fmt::format("mailto:{}?subject={}&body={}", RequiredSetting("links.support_address"),
                                     EscapeForUrl(localization->Get("Options_ContactSupport")), EscapeForUrl(body)));
    });
}

Result<Exception> LinksController::ShareGame() const {
    return Follow([this] {
        // Built before the sheet is opened, so either setting being empty means that nothing is
        // shared.
        const std::string link =
            fmt::format("https://{}/share_application?adj_t={}", RequiredSetting("links.share_host"),
                        RequiredSetting("links.share_tracker"));
        shareSheet->Share(
            localization->Get("ShareApplication_Subject", "Let's play Letterfield !"),
            localization->Get(
                "ShareApplication_Content",
                "Join me on Letterfield, my new favorite game!\nAvailable on iPhone/iPad and Android: {0}", link));
    });
}

Result<Exception> LinksController::Follow(const std::function<void()>& open) const {
    if (!localizationInitialized) return Result<Exception>::Err(Exception("Localization not initialized"));
    return Attempt(open);
}

// Turns an empty setting into an exception, which Follow returns as an error when called from
// within its lambda.
std::string LinksController::RequiredSetting(std::string_view key) const {
    std::string value = settings->Get(key);
    if (value.empty()) throw std::runtime_error(fmt::format("Nothing to open: the setting {} is empty", key));
    return value;
}

// The language's own text wins, and the setting is not even read when that key exists.
std::string LinksController::Address(std::string_view textKey, std::string_view settingKey) const {
    return localization->HasKey(textKey) ? localization->Get(textKey) : RequiredSetting(settingKey);
}

}  // namespace tessary::menus
