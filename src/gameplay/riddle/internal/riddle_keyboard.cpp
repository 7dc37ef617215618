/*
 * Lays the keys out in two rows, passes their presses on as one stream and builds the two ways for
 * them to appear. Setup comes first: it collects the keys that the lookup and the animations work
 * on, and it replaces those of the riddle before. Clear drops them again.
 */
#include "gameplay/riddle/internal/riddle_keyboard.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace tessary::gameplay {

/// How many keys go on the upper row, by the number of keys.
constexpr std::array LetterPerLine{0, 1, 2, 3, 4, 5, 6, 5, 5, 6, 6, 6, 6, 7, 7};
// Shorter than the fade, so neighbours overlap: the second key starts at 0.2 while the first is
// still fading until 0.6.
constexpr double DelayBetweenLetters = 0.2;
constexpr double KeyFadeDuration = 0.6;
constexpr double SparkFlightDuration = 0.3;

void RiddleKeyboardExposer::Setup(RiddleLetters keyboardLetters) {
    const int count = static_cast<int>(keyboardLetters.size());
    // The table has entries for 0 to 14 keys. A fifteenth key throws here, before the old keyboard
    // has been touched.
    if (count >= std::ssize(LetterPerLine))
        throw std::out_of_range(fmt::format("list of letter per line badly initialized index: {}", count));
    // Nine keys, for example, give 6 above and 3 below.
    const int upper = LetterPerLine[count];
    keyPresses.Clear();
    Set("rowLengths", Value::List{upper, count - upper});

    // Asked for after the row lengths are set, since those decide which keys the view has.
    activeLetters = ExposersOf<RiddleKeyboardLetterExposer>(*this, "keys");
    for (int i = 0; i < count; ++i) {
        activeLetters.at(i)->Setup(keyboardLetters[i]);
        activeLetters[i]
            ->OnPressed()
            .Subscribe([this](const RiddleKeyboardLetterPressed& pressed) { letterPressed.OnNext(pressed); })
            .AddTo(keyPresses);
    }
    DeselectLastButton().SetClickable(false);
    ValidateButton().SetClickable(false);
    // The sparks need to know where the keys will be.
    ForceLayout();
}

void RiddleKeyboardExposer::Clear() {
    // Subscriptions and pointers go before the rows are emptied, so that nothing here still refers
    // to a destroyed key.
    keyPresses.Clear();
    activeLetters.clear();
    Set("rowLengths", Value::List{0, 0});
}

RiddleKeyboardLetterExposer& RiddleKeyboardExposer::GetLetterExposer(char16_t letter) const {
    const auto key = std::ranges::find(activeLetters, letter, &RiddleLetterExposer::Letter);
    if (key == activeLetters.end()) throw std::out_of_range("The keyboard has no key " + ToUtf8(letter));
    return **key;
}

Tween RiddleKeyboardExposer::AppearAnimation() const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(activeLetters); ++i)
        animation.Insert(DelayBetweenLetters * i, activeLetters[i]->AppearFadeAnimation(KeyFadeDuration));
    return animation;
}

Tween RiddleKeyboardExposer::FireFlyAppearAnimation() const {
    // All fades are shifted by the flight time. The third key's spark leaves at 0.4 and the key
    // starts to fade in at 0.7, when the spark arrives.
    const Tween animation = Sequence().Insert(SparkFlightDuration, AppearAnimation());
    const int count = static_cast<int>(activeLetters.size());
    for (int i = 0; i < count; ++i) {
        animation.Insert(DelayBetweenLetters * i, firefly->SendFireFlyToTarget(*activeLetters[i], i, count,
                                                                               SparkFlightDuration, KeyFadeDuration));
    }
    return animation;
}

}  // namespace tessary::gameplay
