/*
 * Sets up the user feature by running its three binding functions on the same container.
 */
#include "levels/user/internal/user_bindings.h"
#include "levels/user/user_save_data.h"

namespace tessary::levels {

void UserInstaller::InstallBindings(Container& container) const {
    BindUserSave(container);
    BindUserAccount(container);
    BindDailySave(container);
}

}  // namespace tessary::levels
