#pragma once

#include <memory>

#include "platform/http/web_transport.h"

namespace tessary {

/// Transfers run on a thread of their own, so neither a name look-up nor a handshake ever holds up a frame.
/// Certificates are checked against the system's authorities.
class QtWebTransport final : public IWebTransport {
public:
    /// A stepped clock waits for a request to this machine, but gives up on a silent one after `patience` real seconds.
    explicit QtWebTransport(double patience = 5);
    ~QtWebTransport() override;

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

private:
    class NetworkThread;

    double patience;
    std::shared_ptr<NetworkThread> network;
};

}  // namespace tessary
