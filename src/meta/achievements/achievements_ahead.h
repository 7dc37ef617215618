#pragma once

namespace tessary::meta {

/// Makes the achievements popup and its rows while a way to it is on screen, so that its opening costs no frame.
class IAchievementsPopupAhead {
public:
    virtual ~IAchievementsPopupAhead() = default;

    /// Makes them now, hidden. Does nothing while the popup is open.
    virtual void MakeAhead() = 0;
    /// Lets what `MakeAhead` made go again, unless the popup has opened since.
    virtual void LetGoAhead() = 0;
};

}  // namespace tessary::meta
