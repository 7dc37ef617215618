/*
 * Reads and writes version numbers and the reply that carries one. Parsing is strict, but an empty
 * text in the reply is not parsed at all and leaves the version unset.
 */
#include "backend/http/server_status.h"

#include <fmt/ranges.h>

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"

namespace tessary::backend {

Version Version::Parse(std::string_view text) {
    const auto malformed = [&] { return FormatException(Format("\"{0}\" is not a version", text)); };
    Version version;
    for (const std::string& piece : Split(text, '.')) {
        const auto number = TryParseInt(piece);
        if (!number || *number < 0) throw malformed();
        version.Components.push_back(*number);
    }
    // The count is checked after the split: "1.2" passes, while "1" and "1.2.3.4.5" fail.
    if (version.Components.size() < 2 || version.Components.size() > 4) throw malformed();
    return version;
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(Components, "."));
}

void GetServerStatusResponse::Fields(JsonFields& json) {
    // The type is written backend::Version because the member of the same name hides it here.
    if (const auto text = ReadValue<std::string>(json, "v"); !text.empty()) Version = backend::Version::Parse(text);
}

std::string GetServerStatusResponse::ToString() const {
    return TextForm({{"Version", Version}});
}

}  // namespace tessary::backend
