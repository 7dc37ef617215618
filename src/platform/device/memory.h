#pragma once

namespace tessary {

/// Hands the free pages inside the heap back to the system. glibc's malloc gives back only the free memory at the
/// heap's end, so what a level's end frees among live blocks stays the game's; a phone's allocator returns it by
/// itself. It takes about a millisecond, so call it at a moment that shows nothing moving.
void ReleaseFreeMemory();

}  // namespace tessary
