#pragma once

#include <functional>
#include <span>

#include "container/script/arguments.h"

class Container;

/// A command that has been read and is ready to run. It fails by throwing an OleError.
using Action = std::function<void(Container&)>;

struct Command {
    std::string_view name;
    Action (*parse)(Arguments&);
};

std::span<const Command> ControlCommands();
std::span<const Command> InputCommands();
std::span<const Command> SystemCommands();
std::span<const Command> FileCommands();
std::span<const Command> DataCommands();
std::span<const Command> DialogCommands();

/// Throws a SyntaxError.
Action ParseCommand(std::string_view line);
