#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/subject.h"

// Plain web facilities for whatever is not a call to the game's backend.
namespace tessary {
class Container;
class IDevice;
}  // namespace tessary

namespace tessary::backend {

using WebHeaders = std::map<std::string, std::string>;

class IInternetAvailableController {
public:
    virtual ~IInternetAvailableController() = default;
    /// False until the first frame.
    virtual const IReadOnlyReactiveProperty<bool>& InternetAvailable() const = 0;
};

namespace InternetReachableHelper {

bool IsInternetConnected(const IDevice& device);
bool IsWifiConnected(const IDevice& device);

}  // namespace InternetReachableHelper

class IOpenUrlService {
public:
    virtual ~IOpenUrlService() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

class RequestErrorException : public std::runtime_error {
public:
    RequestErrorException(const std::string& rawErrorMessage, WebHeaders responseHeaders);

    std::string RawErrorMessage;
    /// Whether the error text starts with a number, which is then the status code.
    bool HasResponse = false;
    int StatusCode = 0;
    WebHeaders ResponseHeaders;
};

struct HttpClientRequestErrorException : RequestErrorException {
    using RequestErrorException::RequestErrorException;
};

struct WebRequestErrorException : RequestErrorException {
    using RequestErrorException::RequestErrorException;
};

/// Each observable sends when it is subscribed, gives the reply's body once or fails, and aborts when it is disposed.
/// An attempt times out after 20 seconds; `nbTry` is the number of attempts after the first.
class IObservableTextService {
public:
    virtual ~IObservableTextService() = default;
    virtual Observable<std::string> Get(const std::string& url, int nbTry = 0) = 0;
    virtual Observable<std::string> Post(const std::string& url, const WebHeaders& header, const std::string& data,
                                         int nbTry = 0) = 0;
};

/// Fails with HttpClientRequestErrorException.
struct IObservableHttpClientService : IObservableTextService {};
/// Also reads a local file, given its full path or a "file://" address. Fails with WebRequestErrorException.
struct IObservableWebRequestService : IObservableTextService {};

class IObservableWebRequestByteService {
public:
    virtual ~IObservableWebRequestByteService() = default;
    virtual Observable<std::vector<uint8_t>> Get(const std::string& url) = 0;
};

/// Binds the two text services, IOpenUrlService and IInternetAvailableController.
struct WebServicesInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::backend
