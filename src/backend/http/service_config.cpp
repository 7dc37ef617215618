/*
 * Finds the base address of a host in the settings and writes a service's config as text.
 */
#include "backend/http/service_config.h"

#include "backend/http/text_form.h"
#include "platform/settings.h"

namespace tessary::backend {

std::string AddressOf(Host host, Environment environment, const Settings& settings) {
    std::string address = settings.Get("services.url");
    if (address.empty())
        address = settings.Get(ToLower(Format("services.{0}.{1}", EnumName(host), EnumName(environment))));
    // Call paths such as "/Status/GetServerStatus" bring their own slash. One slash at most is
    // removed here.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

std::string IServiceConfig::ToString() const {
    return TextForm({{"EndpointBaseUrl", EndpointBaseUrl()}, {"ResponseTimeout", ResponseTimeout()}});
}

}  // namespace tessary::backend
