#include "driver/driver.h"

namespace tessary::driver {

void Driver::Trace(std::string_view) { throw DriverError("There is no grid"); }

void Driver::LookAtLevel(Json&) const {}

}  // namespace tessary::driver
