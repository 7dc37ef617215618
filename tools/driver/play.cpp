#include "driver/driver.h"

namespace tessary::driver {

void Driver::Play(int) { throw DriverError("There is no level to play"); }

}  // namespace tessary::driver
