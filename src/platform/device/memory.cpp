/*
 * Has glibc trim its heap; elsewhere the call does nothing.
 */
#include "platform/device/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessary {

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace tessary
