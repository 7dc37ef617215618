/*
 * Reads the word lists of one language and tells which words hide an offensive one. SourceReader
 * takes the files in a fixed order, because the later lists are checked against the offensive
 * words. Each line passes from ReadLines to its file's handler and on to AddWords, which folds,
 * measures and stores the words. The first fault throws a ContentError with its file and line, so
 * a WordSources that is returned has passed every check here.
 */
#include "word_sources.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace tessary::content {
namespace {

constexpr std::size_t minWordsPerTheme = 8;
// Both ends are included. Theme words and harmless ones use MinWordLength and MaxWordLength
// instead.
constexpr std::size_t minRiddleLength = 4;
constexpr std::size_t maxRiddleLength = 6;

// One line of a source file, without its comment.
struct SourceLine {
    // Refers to the file name and text held by ReadLines, so a handler must not keep a line after
    // it returns.
    const fs::path& file;
    int number;
    std::string_view text;

    // Because it does not return, callers can use a value right after the check that failed for
    // it, as AddWords does with the folded word.
    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, number, message); }
};

class SourceReader {
public:
    SourceReader(const fs::path& folder, const Language& language) : language(language) { sources.Folder = folder; }

    // Can be called on a temporary or moved reader, since it moves the result out and leaves the
    // reader spent.
    WordSources Read() && {
        // Has to come first: read later, the offensive list would still be empty and the other
        // files would pass unchecked. Its words have no upper length.
        ReadLines("offensive.txt", [this](const SourceLine& line) {
            AddWords(line, line.text, MinWordLength, std::u16string::npos, sources.Offensive);
        });
        if (fs::exists(sources.Folder / "harmless.txt")) {
            ReadLines("harmless.txt", [this](const SourceLine& line) { ReadHarmlessLine(line); });
        }
        ReadLines("riddles.txt", [this](const SourceLine& line) {
            AddPlayableWords(line, line.text, minRiddleLength, maxRiddleLength, sources.Riddles);
        });
        ReadLines("themes.txt", [this](const SourceLine& line) { ReadThemeLine(line); });
        if (sources.Riddles.empty()) throw ContentError(sources.Folder / "riddles.txt", 1, "no Riddle answers");
        return std::move(sources);
    }

private:
    void ReadLines(const char* name, const std::function<void(const SourceLine&)>& read) {
        const fs::path file = sources.Folder / name;
        const std::string text = ReadFile(file);
        // Keeps the raw text of the files, comments included. The zero character marks where one
        // ends, so that text moved from one file to the next still changes the whole.
        sources.Text += text + '\0';
        ForEachLine(text, [&](std::string_view line, int number) {
            // Without a # find returns npos and the whole line stays. Blank lines and comments are
            // skipped but still numbered.
            line = Trim(line.substr(0, line.find('#')));
            if (!line.empty()) read({file, number, line});
        });
    }

    void ReadHarmlessLine(const SourceLine& line) {
        // Words from this position on are new, so a fault is blamed on the line that brought the
        // word in.
        const auto known = std::ssize(sources.Harmless);
        AddPlayableWords(line, line.text, MinWordLength, MaxWordLength, sources.Harmless);
        for (const std::u16string& word : sources.Harmless | std::views::drop(known)) {
            const auto hidden = [&](const std::u16string& entry) { return Hides(word, entry); };
            // A harmless word has to earn its place by hiding an offensive one, forwards or
            // backwards. This catches entries left over after the offensive list has changed.
            if (std::ranges::none_of(sources.Offensive, hidden))
                line.Fail(ToUtf8(word) + " hides no word of offensive.txt");
        }
    }

    void ReadThemeLine(const SourceLine& line) {
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            // Stays in force for the themes below it until the next heading.
            group = Trim(line.text.substr(1, line.text.size() - 2));
            return;
        }
        // The last colon splits the line, so a title may hold colons itself.
        const auto colon = line.text.rfind(':');
        if (colon == std::string_view::npos) line.Fail("expected \"[Group]\" or \"Title: WORD WORD ...\"");
        if (group.empty()) line.Fail("a theme needs a [Group] heading above it");

        Theme theme{group, std::string(Trim(line.text.substr(0, colon))), {}};
        if (theme.Title.empty() || (group + theme.Title).contains('\t')) line.Fail("the title is empty or holds a tab");
        // Compares titles alone, so two groups cannot have a theme of the same name.
        if (std::ranges::count(sources.Themes, theme.Title, &Theme::Title) > 0) {
            line.Fail(fmt::format("there is already a theme \"{}\"", theme.Title));
        }
        AddPlayableWords(line, line.text.substr(colon + 1), MinWordLength, MaxWordLength, theme.Words);
        // Counted after folding and dropping repeats: eight written words of which two fold alike
        // are seven, and fail.
        if (theme.Words.size() < minWordsPerTheme) line.Fail(fmt::format("a theme needs {} words", minWordsPerTheme));
        sources.Themes.push_back(std::move(theme));
    }

    void AddPlayableWords(const SourceLine& line, std::string_view text, std::size_t shortest, std::size_t longest,
                          std::vector<std::u16string>& words) const {
        const auto known = std::ssize(words);
        AddWords(line, text, shortest, longest, words);
        for (const std::u16string& word : words | std::views::drop(known)) {
            // Refuses a word that equals an offensive one. One that merely hides it is kept here
            // and can be found through OffensiveIn.
            if (std::ranges::count(sources.Offensive, word) > 0) line.Fail(ToUtf8(word) + " is in offensive.txt");
        }
    }

    // Words that differ only by accents fold to one, so a repeat is dropped and is no fault.
    void AddWords(const SourceLine& line, std::string_view text, std::size_t shortest, std::size_t longest,
                  std::vector<std::u16string>& words) const {
        for (text = Trim(text); !text.empty();) {
            const std::string_view written = text.substr(0, text.find_first_of(" \t"));
            // Cuts off the word just read and the blanks after it, so the loop ends when nothing
            // is left.
            text = Trim(text.substr(written.size()));
            const auto word = language.Fold(ToUtf16(written));
            if (!word) line.Fail(fmt::format("{} holds something that is not a letter", written));
            // Lengths are those of the folded word: Größe has 5 letters as written but counts as
            // 6, for GRÖSSE.
            if (word->size() < shortest) line.Fail(fmt::format("{} has fewer than {} letters", written, shortest));
            if (word->size() > longest) line.Fail(fmt::format("{} has more than {} letters", written, longest));
            if (std::ranges::count(words, *word) == 0) words.push_back(*word);
        }
    }

    const Language& language;
    WordSources sources;
    std::string group;
};

}  // namespace

WordSources WordSources::Read(const fs::path& folder, const Language& language) {
    return SourceReader(folder, language).Read();
}

std::vector<std::u16string> WordSources::OwnWords() const {
    // Riddle answers first, then the themes in file order. A word used in several places is
    // repeated.
    std::vector<std::u16string> words = Riddles;
    for (const Theme& theme : Themes) words.insert(words.end(), theme.Words.begin(), theme.Words.end());
    return words;
}

bool Hides(const std::u16string& word, const std::u16string& part) {
    // Looks for the part forwards and then reversed, since a grid can be read both ways: LUCIOLE
    // hides CUL as LUC.
    return word.contains(part) || std::search(word.begin(), word.end(), part.rbegin(), part.rend()) != word.end();
}

bool WordSources::IsHarmless(const std::u16string& word) const {
    return std::ranges::count(Harmless, word) > 0;
}

std::vector<std::u16string> WordSources::OffensiveIn(const std::u16string& word) const {
    std::vector<std::u16string> found;
    // A harmless word gives an empty list even though it does hide one, so an empty list does not
    // mean that Hides is false.
    if (IsHarmless(word)) return found;
    std::ranges::copy_if(Offensive, std::back_inserter(found), [&](const auto& part) { return Hides(word, part); });
    return found;
}

std::string WordSources::CostReport(std::string_view language) const {
    std::vector<std::u16string> words = OwnWords();
    std::ranges::sort(words);
    // unique drops equal neighbours only, so the words must be sorted first. Without this a word
    // from two themes would be listed twice.
    words.erase(std::ranges::unique(words).begin(), words.end());

    std::string lines;
    for (const std::u16string& entry : Offensive) {
        std::string out, in;
        for (const std::u16string& word : words) {
            // Each word brings its own leading space, so the lists can be put straight after their
            // captions: with CUL, "keeps out" is followed by " LUCIOLE LUCK SCULPT".
            if (word != entry && Hides(word, entry)) (IsHarmless(word) ? in : out) += " " + ToUtf8(word);
        }
        // Entries that no word hides get no line, and if that holds for all of them the report is
        // a single sentence.
        if (out.empty() && in.empty()) continue;
        lines += fmt::format("  {:<12}", ToUtf8(entry));
        if (!out.empty()) lines += " keeps out" + out;
        if (!out.empty() && !in.empty()) lines += ";";
        if (!in.empty()) lines += " lets in" + in;
        lines += '\n';
    }
    if (lines.empty()) return fmt::format("{}: offensive.txt keeps no theme or Riddle word out\n", language);
    return fmt::format("{}: what offensive.txt costs the themes and Riddles, and what harmless.txt lets in\n{}",
                       language, lines);
}

}  // namespace tessary::content
