/*
 * Keeps a list of numbers and a list of texts in one data controller and offers four small actions
 * on them. Setup fills both lists, increment and change letters alter one of them, and reset
 * empties both. The actions hold no data of their own and pass each call to the injected
 * controller. Readers see the lists through two separate interfaces.
 */
#include "gameplay-model/sample/sample_gameplay.h"

#include <algorithm>

#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_installers.h"

namespace tessary::gameplay_model {
namespace {

class SampleGameplayDataController final : public ISampleGameplayNumbers, public ISampleGameplayText {
public:
    // Returns a reference, so a reader sees later changes; copy the list to keep it as it was.
    const std::vector<int>& Numbers() const override { return numbersData; }
    const std::vector<std::string>& Text() const override { return textData; }

    void SetNumbers(std::vector<int> numbers) { numbersData = std::move(numbers); }
    void SetText(std::vector<std::string> text) { textData = std::move(text); }

    void Reset() {
        numbersData.clear();
        textData.clear();
    }

    // Throws std::out_of_range for an index outside the list. The remainder keeps a digit a digit:
    // 4 becomes 5, and 9 becomes 10 % 10, which is 0.
    int IncrementNumber(int index) {
        int& number = numbersData.at(index);
        return number = (number + 1) % 10;
    }

    std::vector<std::string> ChangeLetters() {
        // Turns a, b, c into c, a, b. The size check matters for an empty list, where end() - 1
        // would not be a valid iterator; a single text has nowhere to move.
        if (textData.size() > 1) std::ranges::rotate(textData, textData.end() - 1);
        // Returns a copy, which later changes do not touch.
        return textData;
    }

private:
    std::vector<int> numbersData;
    std::vector<std::string> textData;
};

class SampleGameplaySetupAction final : public ISampleGameplaySetupAction {
    // Replaces both lists, so nothing of an earlier setup remains, and always answers true.
    bool Setup(const SampleGameplaySetupInfo& setupConfig) override {
        data->SetNumbers(setupConfig.Numbers);
        data->SetText(setupConfig.Text);
        return true;
    }

    Inject<SampleGameplayDataController> data;
};

class SampleGameplayIncrementNumberAction final : public ISampleGameplayIncrementNumberAction {
    int IncrementNumber(int index) override { return data->IncrementNumber(index); }

    Inject<SampleGameplayDataController> data;
};

class SampleGameplayChangeLettersAction final : public ISampleGameplayChangeLettersAction {
    std::vector<std::string> ChangeLetters() override { return data->ChangeLetters(); }

    Inject<SampleGameplayDataController> data;
};

class SampleGameplayResetAction final : public ISampleGameplayResetAction {
    void Reset() override { data->Reset(); }

    Inject<SampleGameplayDataController> data;
};

}  // namespace

void SampleGameplayInstaller::InstallBindings(Container& container) const {
    // The controller is installed under both reading interfaces, while the actions inject the
    // concrete type to reach its setters.
    container
        .Install<GameplayDataInstaller<SampleGameplayDataController, ISampleGameplayNumbers, ISampleGameplayText>>();
    BindController<SampleGameplaySetupAction, ISampleGameplaySetupAction>(container);
    BindController<SampleGameplayIncrementNumberAction, ISampleGameplayIncrementNumberAction>(container);
    BindController<SampleGameplayChangeLettersAction, ISampleGameplayChangeLettersAction>(container);
    BindController<SampleGameplayResetAction, ISampleGameplayResetAction>(container);
}

}  // namespace tessary::gameplay_model
