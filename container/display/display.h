#pragma once

#include <cstdint>
#include <memory>
#include <optional>

/// The real window that shows the screen, and the real keyboard and mouse.
class Display {
public:
    virtual ~Display() = default;

    /// Shows the screen as it is now, then passes on the person's next action. It may return without one, and does
    /// at the latest just after the tick count `until`.
    virtual void AwaitInput(std::optional<int64_t> until) = 0;
    /// Whether the person has done something that has not been passed on yet.
    virtual bool HasInput() = 0;
    virtual bool closed() const = 0;
    /// Undoes the person's closing, which the form has refused.
    virtual void KeepOpen() = 0;
    /// From any thread: ends the wait for input that is under way, or else the next one, at once.
    virtual void Wake() = 0;

    /// Offers the system's clipboard to other programs.
    virtual void ExportClipboard() = 0;
    /// Takes what another program has put on the host's clipboard into the system's, if it is new.
    virtual void ImportClipboard() = 0;
};

/// The entry point "OpenDisplay" of the display module. Throws std::runtime_error when there is no window to be
/// had.
using OpenDisplayFunction = void(std::unique_ptr<Display>& display, const char* title);
