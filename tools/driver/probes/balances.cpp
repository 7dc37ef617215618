#include "driver/driver.h"

namespace tessary::driver {

void Driver::LookAtBalances(Json&) const {}

}  // namespace tessary::driver
