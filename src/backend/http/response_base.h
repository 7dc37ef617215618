#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/enum_name.h"
#include "platform/json/json.h"
#include "platform/text/format.h"

namespace tessary::backend {

namespace user_service {
enum class ResponseBaseStatus { Ok = 1, UnknownError = 99 };
}
namespace leaderboard_service {
enum class ResponseBaseStatus { Ok = 1, GameIdNotFound = 2, UserNotFound = 3, Error = 4, ResourceNotFound = 5 };
}
/// Of the team and the team leaderboard service alike.
namespace team_service {
enum class ResponseBaseStatus {
    Ok = 1,
    GameIdNotFound = 2,
    UserNotFound = 3,
    Error = 4,
    ResourceNotFound = 5,
    InvalidParameter = 6,
};
}
namespace cross_promo {
enum class ResponseBaseStatus { Ok = 1, GameIdNotFound = 2, UnknownError = 99 };
}

template <class TStatus>
constexpr bool IsError(TStatus status) {
    return status != TStatus::Ok;
}

/// The service understood the request and said no, whichever service it was.
struct ResponseRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class TStatus>
struct ResponseErrorException : ResponseRefusal {
    explicit ResponseErrorException(TStatus status)
        : ResponseRefusal(
              Format("Received error from server. Status: {0} ({1})", EnumName(status), std::to_underlying(status))),
          Status(status) {}

    TStatus Status;
};

/// The envelope of every reply.
template <class TStatus, class TResult>
struct ResponseBase {
    TStatus Status{};
    TResult Result{};

    void Fields(JsonFields& json) {
        json("s", Status);
        if (!IsError(Status)) json("r", Result);
    }

    /// The result in `body`. Throws ResponseErrorException or JsonException.
    static TResult Open(const std::string& body) {
        ResponseBase envelope;
        try {
            envelope = DeserializeJson<ResponseBase>(body);
        } catch (const JsonException&) {
            // The reader's own message quotes the body, which may hold a token.
            throw JsonException("The reply is not the JSON that was expected.");
        }
        if (IsError(envelope.Status)) throw ResponseErrorException<TStatus>(envelope.Status);
        return std::move(envelope.Result);
    }
};

}  // namespace tessary::backend
