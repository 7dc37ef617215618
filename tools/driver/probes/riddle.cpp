/*
 * Plays the Riddle by tapping its on-screen keys. Guess waits for input, clears what is entered,
 * types the word and validates it; Miss finds a wrong word that the dictionary knows and hands it
 * to Guess.
 */
#include "driver/driver.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "platform/random.h"
#include "platform/text/strings.h"

namespace tessary::driver {

void Driver::Guess(std::string_view word) {
    const auto press = [this](std::string_view button, double pause = 0.05) {
        Tap(button);
        Wait(pause);
    };
    // This condition also acts: each time it is polled it closes a message box that is in the way,
    // since the zone takes no input for a guess until then.
    const auto riddleTakesInput = [&] {
        if (CanTap("Foreground/MessageBox/GotItButton")) press("Foreground/MessageBox/GotItButton", 0.25);
        return IsVisible("Riddle/Zone") && Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable();
    };
    if (!StepUntil(riddleTakesInput, 15)) throw DriverError("There is no Riddle that takes input");

    while (CanTap("Riddle/EraseButton")) press("Riddle/EraseButton");
    for (const char16_t letter : ToUpper(ToUtf16(word))) press("Riddle/Key/" + ToUtf8(letter));
    // Skipped when the button takes no tap, in which case the word stays entered but is not
    // submitted.
    if (CanTap("Riddle/ValidateButton")) press("Riddle/ValidateButton", 0.25);
}

void Driver::Miss() {
    const levels::LevelConfigData& level = Resolve<ingame::CurrentLevelConfigProvider>().Level().LevelConfigData();
    const auto& dictionary = Resolve<gameplay_model::ISwitchingWordsDictionaryService>();
    const std::u16string& keys = level.RiddleKeyboardLetters;
    std::u16string word = level.RiddleWord;
    const int length = static_cast<int>(word.size());

    // Seeded by the frame, so that each line gets another word and each run the same ones.
    SeededRandom random(FrameLoop::Current().Frame());
    // Each attempt draws every letter anew, so a key may occur more than once in a word. The check
    // on the length keeps an empty solution from being tried at all.
    for (int attempts = 0; attempts < 5'000'000 && length > 0; ++attempts) {
        for (char16_t& letter : word) letter = keys[random.Range(0, static_cast<int>(keys.size()))];
        // Passing the length as both minimum and maximum admits only words as long as the
        // solution.
        if (word != level.RiddleWord && dictionary.HasWordWithCurrentLocale(word, length, length)) {
            return Guess(ToUtf8(word));
        }
    }
    throw DriverError("The Riddle's keys spell no other word");
}

}  // namespace tessary::driver
