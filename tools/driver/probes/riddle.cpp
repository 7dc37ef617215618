#include "driver/driver.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "platform/text/strings.h"

namespace tessary::driver {

void Driver::Guess(std::string_view word) {
    const auto riddleTakesInput = [this] {
        return IsVisible("Riddle/Zone") && Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable();
    };
    if (!StepUntil(riddleTakesInput, 15)) throw DriverError("There is no Riddle that takes input");

    while (CanTap("Riddle/EraseButton")) Tap("Riddle/EraseButton");
    for (const char16_t letter : ToUpper(ToUtf16(word))) Tap("Riddle/Key/" + ToUtf8(letter));
    if (CanTap("Riddle/ValidateButton")) Tap("Riddle/ValidateButton");
    Wait(0.25);
}

}  // namespace tessary::driver
