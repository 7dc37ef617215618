/*
 * Supplies the small web facilities and binds them to their interfaces: network state copied from
 * the device on every update, opening of addresses, and the text request services. The exception
 * built here turns a raw error text into a status code that callers can test.
 */
#include "backend/web/web_services.h"

#include "backend/web/internal/request_services.h"
#include "framework/core/controller.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace tessary::backend {
namespace {

class InternetAvailableController final : public AbstractController, public IInternetAvailableController {
public:
    const IReadOnlyReactiveProperty<bool>& InternetAvailable() const override { return internetAvailable; }

private:
    void InitializeController() override {
        // Polls the device, so a change of network shows up on the next update. The subscription
        // ends with Disposable.
        EveryUpdate()
            .Subscribe([this] { internetAvailable.Set(InternetReachableHelper::IsInternetConnected(*device)); })
            .AddTo(Disposable);
    }

    ReactiveProperty<bool> internetAvailable{false};
    Inject<IDevice> device;
};

class OpenUrlService final : public IOpenUrlService {
public:
    void OpenUrl(const std::string& url) override { opener->OpenUrl(url); }

private:
    Inject<IUrlOpener> opener;
};

}  // namespace

bool InternetReachableHelper::IsInternetConnected(const IDevice& device) {
    return device.Reachability() != NetworkReachability::NotReachable;
}

bool InternetReachableHelper::IsWifiConnected(const IDevice& device) {
    return device.Reachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

RequestErrorException::RequestErrorException(const std::string& rawErrorMessage, WebHeaders responseHeaders)
    : std::runtime_error(rawErrorMessage),
      RawErrorMessage(rawErrorMessage),
      ResponseHeaders(std::move(responseHeaders)) {
    // Reads the text up to the first space or colon as a number: "404 Not Found" gives "404",
    // hence StatusCode 404 and HasResponse true. "Cannot connect" gives "Cannot", which is no
    // number, so the code stays 0. With neither separator, find_first_of returns npos and the
    // whole text is tried.
    const auto number = TryParseInt(rawErrorMessage.substr(0, rawErrorMessage.find_first_of(" :")));
    HasResponse = number.has_value();
    StatusCode = number.value_or(0);
}

void WebServicesInstaller::InstallBindings(Container& container) const {
    container.Bind<ObservableHttpClientRequestService>().As<IObservableHttpClientService>();
    container.Bind<ObservableWebRequestService>().As<IObservableWebRequestService>();
    container.Bind<OpenUrlService>().As<IOpenUrlService>();
    BindController<InternetAvailableController, IInternetAvailableController>(container);
}

}  // namespace tessary::backend
