/*
 * Reads the message of a caught exception by throwing it again, and passes the errors of results
 * to the log.
 */
#include "framework/core/result.h"

#include "platform/log.h"

namespace tessary {

Exception::Exception(std::exception_ptr caught) : caught(std::move(caught)) {
    try {
        // For a null pointer this throws the logic_error below, whose text becomes the message.
        Rethrow();
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
        message = "Unknown exception";
    }
}

void Exception::Rethrow() const {
    if (caught) std::rethrow_exception(caught);
    throw std::logic_error("No exception was caught");
}

void detail::LogResultError(const std::exception& error) {
    Log::Exception(error);
}

}  // namespace tessary
