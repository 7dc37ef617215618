#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <unordered_set>

#include "dictionary_builder.h"
#include "figure.h"
#include "gameplay-model/dictionary/search_job.h"
#include "platform/random.h"

// The trie may take 20 times as long as a hash set of the same words, and must fit in a quarter of its memory.
namespace tessary::bench {
namespace {

constexpr double maxTimeRatio = 20;
constexpr double maxMemoryRatio = 0.25;

using Words = std::vector<std::u16string>;

size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Half of them are words. The others fail at their last letter, which is the trie's worst case for a miss.
Words Queries(Words words) {
    SeededRandom().Shuffle(words);
    words.resize(50'000);
    for (size_t i = 0; i < words.size(); i += 2) words[i].back() = u'Q';
    return words;
}

template <class Contains>
double NanosecondsPerLookUp(const Words& queries, Contains contains) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::u16string& query : queries) benchmark::DoNotOptimize(contains(query));
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / queries.size();
}

void DictionaryLookUp(benchmark::State& state) {
    const content::Language& language = content::Languages.at(state.range());
    const auto sources = content::WordSources::Read(content::fs::path(CONTENT_DIR) / "words" / language.Code, language);
    const Words words = content::CollectDictionaryWords(language, sources);
    const Words queries = Queries(words);

    const gameplay_model::SearchJob trie(gameplay_model::BitwiseSave::Build(words));
    const size_t heapBefore = HeapInUse();
    const std::unordered_set<std::u16string> set(words.begin(), words.end());
    const double memoryRatio = static_cast<double>(trie.MemoryUsed()) / static_cast<double>(HeapInUse() - heapBefore);

    // The best round of each, since a busy machine only ever adds time.
    double trieTime = INFINITY;
    double setTime = INFINITY;
    for (auto _ : state) {
        trieTime = std::min(trieTime, NanosecondsPerLookUp(queries, [&](auto& word) { return trie.Execute(word); }));
        setTime = std::min(setTime, NanosecondsPerLookUp(queries, [&](auto& word) { return set.contains(word); }));
    }

    state.counters["time_ratio"] = trieTime / setTime;
    state.counters["memory_ratio"] = memoryRatio;
}

BENCHMARK(DictionaryLookUp)->DenseRange(0, content::Languages.size() - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

struct WorstLanguage final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            time = std::max<double>(time, run.counters.at("time_ratio"));
            memory = std::max<double>(memory, run.counters.at("memory_ratio"));
        }
    }

    double time = 0;
    double memory = 0;
};

}  // namespace

std::vector<Figure> MeasureDictionary() {
    WorstLanguage worst;
    benchmark::RunSpecifiedBenchmarks(&worst);
    return {{"dictionary look-up time, worst language", worst.time, maxTimeRatio},
            {"dictionary memory, worst language", worst.memory, maxMemoryRatio}};
}

}  // namespace tessary::bench
