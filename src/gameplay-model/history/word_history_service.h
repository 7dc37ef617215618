/*
 * Records the words played, one list per outcome, with the number behind the WordType value as the
 * index into a fixed array. Words are appended in the order they arrive, and repeats are kept.
 */
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gameplay-model/gameplay/gameplay_enums.h"

namespace tessary::gameplay_model {

/// The words played in this level, by outcome and in order.
class IWordHistoryService {
public:
    virtual ~IWordHistoryService() = default;
    virtual void Reset() = 0;
    /// The list itself: it shows later additions.
    virtual const std::vector<std::u16string>& GetHistory(WordType wordType) const = 0;
    virtual void AddWord(std::u16string word, WordType wordType) = 0;
    // Replaces the list of that outcome instead of adding to it.
    virtual void SetHistory(std::vector<std::u16string> words, WordType wordType) = 0;
};

class WordHistoryService final : public IWordHistoryService {
public:
    // Empties the lists in place, so a reference from GetHistory stays valid and then shows an
    // empty list.
    void Reset() override { wordHistoryPerType.fill({}); }

    const std::vector<std::u16string>& GetHistory(WordType wordType) const override {
        return wordHistoryPerType.at(std::to_underlying(wordType));
    }
    void AddWord(std::u16string word, WordType wordType) override {
        wordHistoryPerType.at(std::to_underlying(wordType)).push_back(std::move(word));
    }
    void SetHistory(std::vector<std::u16string> words, WordType wordType) override {
        wordHistoryPerType.at(std::to_underlying(wordType)) = std::move(words);
    }

private:
    // The size rests on WrongWord having the highest value in WordType. A value beyond it would
    // make at() throw, so adding one means changing the size here.
    std::array<std::vector<std::u16string>, std::to_underlying(WordType::WrongWord) + 1> wordHistoryPerType;
};

}  // namespace tessary::gameplay_model
