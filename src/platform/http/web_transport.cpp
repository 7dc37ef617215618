/*
 * Puts a time limit on Send by racing it against a delay on the chosen clock.
 */
#include "platform/http/web_transport.h"

#include "platform/tasks/waits.h"

namespace tessary {

Task<WebResponse> IWebTransport::SendWithin(WebRequest request, double seconds, TimeMode mode,
                                            CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const CancellationTokenSource transfer(token);
    const Task<WebResponse> sent = Send(std::move(request), transfer.Token());
    co_await WhenAny(sent, Delay(seconds, transfer.Token(), mode));
    // A reply that is complete when the race ends counts, even if the time is up too.
    if (!sent.IsCompleted()) throw TimeoutException();
    co_return sent.Result();
}

}  // namespace tessary
