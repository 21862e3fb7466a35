#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The program that the system runs in: its source of input, and the outlet for what cannot be drawn.
/// Making one installs it; there is at most one at a time.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Null when there is none.
    static Host* Current();

    /// The queue has run dry: do the next thing that the person or the script does, waiting for it if need be.
    /// False when nothing will ever come, which ends every message loop.
    virtual bool ProvideInput() = 0;

    virtual void OnBeep() {}
    virtual void OnMenuOpened() {}
    virtual void OnClipboardChanged() {}
    /// The clipboard is about to be read: the host may first bring in what another program has put on its own.
    virtual void OnClipboardWanted() {}
    virtual void OnDialogOpened(std::string_view /*caption*/) {}
    /// Answers whether there is a person to show the box to. If not, it counts as dismissed.
    virtual bool OnMessageBox(std::string_view /*text*/) { return false; }
    virtual void OnHelp(std::string_view /*file*/, uint32_t /*context*/) {}
    /// The program's name, which titles the message boxes that it shows for its controls.
    virtual std::string title() const { return {}; }
};

/// The current host's title; empty when there is none.
std::string GetProgramTitle();

void MessageBeep();

/// Asks for a topic of a help file. The system has no viewer; the request goes to the host.
void WinHelp(std::string_view file, uint32_t context);

/// The clipboard holds a text (CF_TEXT) or nothing. Reading it asks the host for the newest one.
const std::optional<std::string>& GetClipboardText();
void SetClipboardText(std::string_view text);
