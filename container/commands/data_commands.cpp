// Commands that work the database and its data sources.

#include "container/container.h"
#include "container/data/field_values.h"
#include "container/script/literals.h"

namespace {

// This name asks SQLite for a database without a file, so it must not be turned into a path.
constexpr std::string_view kInMemory = ":memory:";

Action OpenDatabase(Arguments& arguments) {
    return [file = arguments.Utf8("a file")](Container& container) {
        container.sources().OpenDatabase(file == kInMemory ? file : container.PathOf(file));
    };
}

Action Sql(Arguments& arguments) {
    return [statement = arguments.Utf8("a statement")](Container& container) {
        const auto database = container.sources().GetDatabase();
        database->WaitForLocks();
        // Each row is printed as one line, with its values written as literals and separated by
        // spaces. A statement that yields no rows prints nothing.
        database->Execute(statement, [&](const SqlRow& row) {
            std::string line;
            for (const SqlValue& value : row)
                line += (line.empty() ? "" : " ") + FormatLiteral(ReadValue({}, value));
            container.Print(line);
        });
    };
}

Action Source(Arguments& arguments) {
    const std::string name = arguments.Name("a name");
    return
        [name, table = arguments.Utf8("a table")](Container& container) { container.sources().Add(name, table); };
}

Action Cursor(Arguments& arguments) {
    // The order must match the words given to Choice below: "add" is 4 and picks AddRow. "row"
    // comes last, at 8, just past the end of this array, so it has no operation and prints the row
    // number instead. A new operation belongs before "row" in both lists.
    static constexpr std::array kOperations{&DataSource::GoFirst,    &DataSource::GoLast, &DataSource::GoNext,
                                            &DataSource::GoPrevious, &DataSource::AddRow, &DataSource::SaveRow,
                                            &DataSource::DeleteRow,  &DataSource::Requery};
    const std::string name = arguments.Name("a name");
    const size_t choice =
        arguments.Choice({"first", "last", "next", "previous", "add", "update", "delete", "requery", "row"});
    return [name, choice](Container& container) {
        // Looked up when the action runs, so parsing the line does not need the source to exist.
        const Ref<DataSource> source = container.sources().Get(name);
        if (choice < kOperations.size()) return std::invoke(kOperations[choice], *source);
        container.Print(std::to_string(source->RowNumber()));
    };
}

constexpr Command kCommands[]{{"database", OpenDatabase}, {"sql", Sql}, {"source", Source}, {"cursor", Cursor}};

}  // namespace

std::span<const Command> DataCommands() {
    return kCommands;
}
