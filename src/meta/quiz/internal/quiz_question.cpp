/*
 * Builds the styled text of a question by putting an answer, or blanks, into its numbered
 * placeholders. Answers are reached by button through the deal, and question and answer text is
 * escaped so that only the tags added here act as markup.
 */
#include "meta/quiz/internal/quiz_question.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace tessary::meta {
namespace {

std::string Escaped(std::string_view text) {
    // The ampersand goes first; the other way round, "<" would become "&lt;" and then "&amp;lt;".
    return Replace(Replace(text, "&", "&amp;"), "<", "&lt;");
}

/// Each part of the answer goes through `insert` into its blank.
std::string Fill(std::string_view question, std::string_view answer, std::string_view insert) {
    // The question "{0} floats on {1}" with the answer "Oil / Water" gives two parts, each trimmed
    // and wrapped on its own.
    std::vector<FormatArgument> parts;
    for (const std::string& part : Split(answer, '/')) parts.emplace_back(Format(insert, Escaped(Trim(part))));
    return FormatList(Culture::Invariant(), Escaped(question), parts);
}

}  // namespace

std::string QuizQuestion::AnswerOn(int button) const {
    const int answer = AnswerOfButton.at(button);
    // An entry may have fewer answers than there are buttons; a button without one gets empty
    // text.
    return answer < std::ssize(Entry.Answers) ? Entry.Answers[answer] : "";
}

int QuizQuestion::RightButton() const {
    for (int button = 0; button < QuizAnswerButtonCount; ++button) {
        if (IsRight(button)) return button;
    }
    return -1;
}

std::string QuizQuestion::WithBlanks() const {
    // The answer only sets how many blanks there are, since its text has no place in "_____". Any
    // button would do as long as all answers have the same number of parts.
    return Fill(Entry.Question, AnswerOn(0), "_____");
}

std::string QuizQuestion::WithAnswerOn(int button) const {
    return Fill(Entry.Question, AnswerOn(button),
                IsRight(button) ? R"(<font color="#00BD81">{0}</font>)" : R"(<font color="#FF5B5B">{0}</font>)");
}

}  // namespace tessary::meta
