#pragma once

#include <string>
#include <vector>

#include "gameplay-model/gameplay/gameplay_actions.h"
#include "platform/container/container.h"
#include "platform/json/json.h"

// The smallest model of a gameplay mode, to copy when starting a new one. The game does not install it.
namespace tessary::gameplay_model {

struct SampleGameplaySetupInfo {
    std::vector<int> Numbers;
    std::vector<std::string> Text;
};

struct SampleGameplaySaveData {
    std::vector<int> Numbers;
    std::vector<std::string> Text;

    void Fields(JsonFields& json) { json("Numbers", Numbers)("Text", Text); }
};

class ISampleGameplayNumbers {
public:
    virtual ~ISampleGameplayNumbers() = default;
    virtual const std::vector<int>& Numbers() const = 0;
};

class ISampleGameplayText {
public:
    virtual ~ISampleGameplayText() = default;
    virtual const std::vector<std::string>& Text() const = 0;
};

using ISampleGameplaySetupAction = ISetupAction<SampleGameplaySetupInfo, bool>;

class ISampleGameplayIncrementNumberAction : public IGameplayAction {
public:
    /// Answers the new digit; 9 wraps to 0.
    virtual int IncrementNumber(int index) = 0;
};

class ISampleGameplayChangeLettersAction : public IGameplayAction {
public:
    /// Moves the last text to the front.
    virtual std::vector<std::string> ChangeLetters() = 0;
};

class ISampleGameplayResetAction : public IGameplayAction {
public:
    virtual void Reset() = 0;
};

struct SampleGameplayInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay_model
