/*
 * Builds the promotion overlay from a schedule and its picture, then suspends until the player
 * taps the picture or the close button. The canvas and the waits belong to the coroutine, so they
 * end with it.
 */
#include "backend/crosspromo/internal/cross_promo_overlay.h"

#include "platform/engine/handles.h"
#include "platform/engine/overlay.h"
#include "platform/finally.h"

namespace tessary::backend::cross_promo {

Task<DisplayStatus> ShowOverlay(CrossPromoSchedule schedule, Picture picture, CancellationToken token) {
    const Node canvas = InstantiateOverlay("CrossPromoCanvas");
    if (!canvas) throw std::runtime_error("The overlay could not be made");
    // Set up before anything else touches the canvas, so an exception or a cancellation further
    // down removes it too.
    const Finally removeOverlay([&] { canvas.Destroy(); });
    canvas.Set("picture", picture.Source);
    canvas.Set("closeSize", schedule.CloseButtonSize);
    canvas.Set("closeMargin", schedule.CloseButtonMargin);
    canvas.Set("circleColor", schedule.CloseCircleColor);
    canvas.Set("iconColor", schedule.CloseIconColor);

    const Button image = canvas.Find("CrossPromoImage");
    const Button closeButton = canvas.Find("CrossPromoCloseButton");
    // Declared after removeOverlay and so destroyed before it, while the canvas still exists.
    const CancellationTokenSource shown(token);
    After(schedule.CloseButtonDisplayDelay)
        .Subscribe([closeButton] { closeButton.SetActive(true); })
        .AddTo(shown.Token());

    const int tapped =
        co_await WhenAny(image.OnClick().FirstAsync(shown.Token()), closeButton.OnClick().FirstAsync(shown.Token()));
    // WhenAny gives the position of the task that finished first: 0 is the picture, 1 the close
    // button.
    co_return tapped == 0 ? DisplayStatus::Clicked : DisplayStatus::Closed;
}

}  // namespace tessary::backend::cross_promo
