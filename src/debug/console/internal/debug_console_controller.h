#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debug/console/debug_console.h"
#include "debug/options/debug_console_options.h"
#include "framework/core/controller.h"
#include "platform/engine/services.h"
#include "platform/settings.h"

namespace tessary::debug {

/// Shows the options. The panel is made when it is first opened; in production this does nothing at all.
class DebugConsoleController final : public AbstractController, public IDebugConsole {
public:
    bool IsOpen() const override { return panel && panel.Get("open").AsBool(); }

private:
    void InitializeController() override;
    void LoadPanel();
    void SetOpen(bool open);
    void GoBack();
    void ShowPage(std::optional<size_t> index);
    void ShowValues() const;
    void Apply(const DebugOption& option, const std::string& text) const;

    Node panel;
    std::vector<OptionPage> pages;
    /// Empty on the list of pages.
    std::optional<size_t> currentPage;

    Inject<DebugConsoleOptions> options;
    Inject<IInput> input;
    Inject<Settings> settings;
};

}  // namespace tessary::debug
