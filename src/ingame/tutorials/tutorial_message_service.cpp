/*
 * Shows one message at a time of asking, either over the plain dimmed screen or with holes cut
 * around target nodes, and waits for it to end. Both ways go through WhileOpen, whose count
 * answers IsPopupOpened.
 */
#include "ingame/tutorials/tutorial_message_service.h"

#include "platform/finally.h"

namespace tessary::ingame {

using Service = TutorialWithButtonAndHighlightAndMessageService;

Task<> Service::ShowTutorialWithFullGreyZoneFromFromText(std::string text, CancellationToken token) {
    return WhileOpen(
        tutorials->ShowTutorialWithGotItButton(std::move(text), tutorials->MessageBox().MiddleContext(), token));
}

Task<> Service::ShowTutorialWithHighlightFromText(std::string text, std::vector<Node> targets, bool withBorder,
                                                  CancellationToken token) {
    const Node zone = greyZone->SetZonePositionAndSize(targets);
    greyZone->CreateMaskHoles(targets);
    greyZone->Show(withBorder, true);
    // Runs however the coroutine ends, so a cancelled message does not leave the screen dimmed.
    const Finally brighten([this] { greyZone->Hide(); });
    co_await WhileOpen(tutorials->MessageBox().ShowWithGotItButton(text, PlaceClearOf(zone.WorldRect()), token));
}

Task<> Service::WhileOpen(Task<> message) {
    // A count rather than a flag: if two messages overlap, the first to end does not report the
    // popup as closed.
    ++openMessages;
    const Finally closed([this] { --openMessages; });
    co_await message;
}

/// The middle of the screen, unless the box would hide what it speaks of.
Node Service::PlaceClearOf(const Rect& highlight) const {
    // With the middle at 500, the box spans 330 to 670. A highlight from 700 to 800 leaves it in
    // the middle; one from 600 to 700 overlaps, and its centre 650 sends the box to the bottom.
    constexpr double halfHeightOfBox = 170;
    const ui::TutorialControllableMessageBox& box = tutorials->MessageBox();
    const double middle = box.MiddleContext().WorldRect().Center().Y;
    if (highlight.Min.Y > middle + halfHeightOfBox || highlight.Max.Y < middle - halfHeightOfBox)
        return box.MiddleContext();
    return highlight.Center().Y > middle ? box.BottomContext() : box.TopContext();
}

}  // namespace tessary::ingame
