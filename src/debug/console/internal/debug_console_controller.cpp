/*
 * Opens, fills and closes the debug overlay, and runs the options that its rows stand for. Signals
 * from the overlay carry indexes: a page index picks the page to show, and a row index with a text
 * picks the option to apply. The pages are fetched once, on first opening, and their order gives
 * those indexes their meaning. After an option has run, its logged outcome goes to the overlay and
 * the values of the shown page are read again.
 */
#include "debug/console/internal/debug_console_controller.h"

#include <thread>

#include "platform/engine/overlay.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::debug {
namespace {

constexpr std::string_view ToggleKey = "F1";

using Arguments = std::vector<Value>;

/// What an option logs while it runs. Errors stay in view, however many lines follow them.
class Outcome {
public:
    Value Describe(const std::string& option) const {
        return Value::Record{
            {"option", option}, {"errors", errors}, {"message", errors > 0 ? firstError : lastWarning}};
    }

private:
    // Messages from other threads are dropped, so the counters need no lock. After a warning "a"
    // and then errors "b" and "c", errors is 2 and Describe gives "b"; without errors it gives the
    // last warning.
    void Hear(LogLevel level, std::string_view message) {
        if (std::this_thread::get_id() != thread || level == LogLevel::Info) return;
        if (level == LogLevel::Warning) {
            lastWarning = message;
        } else if (++errors == 1) {
            firstError = message;
        }
    }

    int errors = 0;
    std::string firstError;
    std::string lastWarning;
    std::thread::id thread = std::this_thread::get_id();
    // Declared last, so that it starts listening once the fields it writes exist, and stops before
    // they are destroyed.
    LogListener listener{[this](LogLevel level, std::string_view message) { Hear(level, message); }};
};

// A getter that throws a std::exception costs only its own row, which shows a dash; the other rows
// still get their values.
std::string ValueOrDash(const DebugOption& option) {
    try {
        return option.Read();
    } catch (const std::exception& error) {
        Log::Exception("{}: {}", option.Name, error.what());
        return "-";
    }
}

}  // namespace

void DebugConsoleController::InitializeController() {
    if (settings->IsProduction) return;

    const auto byKey = input->OnKey().Where([](const KeyPress& key) { return key.Name == ToggleKey; });
    const auto byCorner = InstantiateOverlay("DebugCorner").OnSignal("triggered");
    Merge(byKey.AsUnit(), byCorner.AsUnit()).Subscribe([this] { SetOpen(!IsOpen()); }).AddTo(Disposable);
}

void DebugConsoleController::LoadPanel() {
    panel = InstantiateOverlay("DebugPanel");
    pages = options->Pages();
    Value::List labels;
    for (const OptionPage& page : pages) labels.emplace_back(page.Label);
    panel.Set("pages", labels);

    panel.OnSignal("closeRequested").Subscribe([this] { SetOpen(false); }).AddTo(Disposable);
    panel.OnSignal("backRequested").Subscribe([this] { GoBack(); }).AddTo(Disposable);
    panel.OnSignal("pageChosen")
        .Subscribe([this](const Arguments& chosen) { ShowPage(chosen.at(0).AsInt()); })
        .AddTo(Disposable);
    // The first argument is the row's index in the current page, the second the text to apply.
    // Without a current page the signal is dropped.
    panel.OnSignal("applied")
        .Where([this] { return currentPage.has_value(); })
        .Subscribe([this](const Arguments& edit) {
            Apply(pages[*currentPage].Options.at(edit.at(0).AsInt()), edit.at(1).AsString());
        })
        .AddTo(Disposable);

    // Later in the frame than the game's own back key, which so never gets the press that closes the panel.
    EveryUpdate()
        .Where([this] { return input->WasBackPressed() && IsOpen(); })
        .Subscribe([this] { GoBack(); })
        .AddTo(Disposable);
    options->PropertyChanged().Subscribe([this] { ShowValues(); }).AddTo(Disposable);
}

void DebugConsoleController::SetOpen(bool open) {
    if (!panel) LoadPanel();
    // Values may have changed while the panel was closed, so they are read before it shows.
    if (open) ShowValues();
    panel.Set("open", open);
}

void DebugConsoleController::GoBack() {
    if (currentPage) {
        ShowPage(std::nullopt);
    } else {
        SetOpen(false);
    }
}

void DebugConsoleController::ShowPage(std::optional<size_t> index) {
    currentPage = index;
    if (!index) return panel.Set("page", "");

    Value::List rows;
    for (const DebugOption& option : pages.at(*index).Options)
        rows.emplace_back(Value::Record{{"name", option.Name}, {"kind", EnumName(option.Kind)}});
    ShowValues();
    panel.Set("options", rows);
    panel.Set("page", pages[*index].Label);
}

void DebugConsoleController::ShowValues() const {
    if (!currentPage) return;
    Value::List values;
    for (const DebugOption& option : pages[*currentPage].Options) values.emplace_back(ValueOrDash(option));
    panel.Set("values", values);
}

void DebugConsoleController::Apply(const DebugOption& option, const std::string& text) const {
    // Made before the option runs, so that it hears what is logged up to its description below. An
    // operation that goes on in the background adds nothing after that.
    Outcome outcome;
    try {
        option.Apply(text);
    } catch (const std::exception& error) {
        Log::Exception("{}: {}", option.Name, error.what());
    }
    panel.Set("outcome", outcome.Describe(option.Name));
    ShowValues();
}

}  // namespace tessary::debug
