#pragma once

namespace tessary {
class Container;
}

namespace tessary::gameplay {

/// The Riddle mode with its set-up provider and its two popups.
struct RiddleInstaller {
    void InstallBindings(Container& container) const;
};

/// The transition in which the classic grid's spare letters fly into the Riddle's keyboard.
void BindWordSearchToRiddleTransition(Container& container);

}  // namespace tessary::gameplay
