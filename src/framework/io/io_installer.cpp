/*
 * Binds the file service to its interface, with the key and vector taken from the settings. Both
 * are read when the factory runs, not when the binding is made, so the settings must be resolvable
 * by then.
 */
#include "framework/framework_installers.h"
#include "framework/io/io_service.h"
#include "platform/container/container.h"
#include "platform/settings.h"

namespace tessary::framework {

void CommonInstaller::InstallBindings(Container& container) const {
    container
        .BindFactory<IoService>([&container] {
            const Settings& settings = container.Resolve<Settings>();
            const std::string key = settings.Get("io.encryption_key");
            // AES-128 needs a 16-byte key and its blocks are 16 bytes, hence the one length for
            // both.
            const std::string vector = settings.Get("io.vector");
            // Found out now rather than by the first encrypted save.
            if (key.size() != 16 || vector.size() != 16) {
                throw ContainerError("The settings io.encryption_key and io.vector must have 16 characters each");
            }
            return std::make_shared<IoService>(key, vector);
        })
        .As<IIoService>()
        .InterfacesOnly();
}

}  // namespace tessary::framework
