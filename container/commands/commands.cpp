/*
 * Turns a script line into an Action: the first word picks a command from the groups, whose parser
 * takes the arguments. Nothing runs until the caller invokes the result.
 */
#include "container/commands/commands.h"

Action ParseCommand(std::string_view line) {
    Arguments arguments{line};
    const std::string name = arguments.Word("a command");
    for (const std::span<const Command> group :
         {ControlCommands(), InputCommands(), SystemCommands(), FileCommands(), DataCommands(), DialogCommands()}) {
        const auto command = std::ranges::find(group, name, &Command::name);
        if (command == group.end()) continue;
        Action action = command->parse(arguments);
        arguments.ExpectEnd();
        return action;
    }
    throw SyntaxError{"unknown command " + name};
}
