#include "container/form_file.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "container/script/literals.h"
#include "platform/kernel/ansi.h"

namespace {

constexpr std::string_view kFirstLine = "Lumiset form 1";

struct StoredType {
    std::string_view name;
    VARTYPE type;
};

constexpr StoredType kStoredTypes[]{
    {"short", VT_I2},    {"long", VT_I4},   {"single", VT_R4},   {"double", VT_R8},
    {"currency", VT_CY}, {"bool", VT_BOOL}, {"string", VT_BSTR}, {"bytes", VT_BYTES},
};

std::string FormatBytes(const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += {GUID::kDigits[byte >> 4], GUID::kDigits[byte & 0xF]};
    return '"' + text + '"';
}

/// Pairs of hexadecimal digits, with blanks between them if the writer likes.
Bytes ParseBytes(std::string_view text) {
    Bytes bytes;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(2))) {
        if (text.size() < 2 ||
            std::from_chars(text.data(), text.data() + 2, bytes.emplace_back(), 16).ptr != text.data() + 2) {
            throw SyntaxError{"expected hexadecimal bytes"};
        }
    }
    return bytes;
}

std::string FormatEntry(const PropertySet::Entry& entry) {
    const auto* stored = std::ranges::find(kStoredTypes, entry.value.type(), &StoredType::type);
    if (stored == std::end(kStoredTypes))
        throw OleError{DISP_E_TYPEMISMATCH, "The property " + entry.name + " cannot be stored"};
    const std::string value =
        stored->type == VT_BYTES ? FormatBytes(entry.value.As<Bytes>()) : FormatLiteral(entry.value);
    return "    " + Quote(entry.name) + ' ' + std::string{stored->name} + ' ' + value + '\n';
}

std::string FormatControl(const ControlRecord& record) {
    const SIZE size = record.size.value_or(SIZE{});
    const PropertySet properties = record.properties.value_or(PropertySet{});
    std::string text = "control " + record.name + ' ' + Quote(record.progId);
    for (const int number : {record.position.x, record.position.y, size.cx, size.cy, record.tabIndex})
        text += ' ' + std::to_string(number);
    text += record.isDefault ? " default" : "";
    text += record.tabStop ? "\n" : " notabstop\n";
    for (const PropertySet::Entry& entry : properties.entries) text += FormatEntry(entry);
    return text;
}

/// A real written out in digits that is too large for a double gives the greatest one that its stored type holds,
/// as a stored number too large for its member does; an infinity that a control stored is written as one and stays
/// one.
std::optional<Variant> NearestReal(std::optional<Variant> value, std::string_view word, VARTYPE storedType) {
    if (!value || value->type() != VT_R8 || !std::isinf(value->As<double>())) return value;
    if (std::ranges::none_of(word, IsDigit)) return value;
    const double greatest =
        storedType == VT_R4 ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    return Variant{std::clamp(value->As<double>(), -greatest, greatest)};
}

Variant ParseStoredValue(Arguments& line) {
    const auto* stored = std::ranges::find(kStoredTypes, line.Word("a type"), &StoredType::name);
    if (stored == std::end(kStoredTypes)) throw SyntaxError{"unknown type"};
    if (stored->type == VT_BYTES) return ParseBytes(line.Text("bytes"));

    const Token token = line.Next("a value");
    std::optional<Variant> value =
        token.word == "-0" ? Variant{-0.0} : NearestReal(ParseLiteral(token), token.word, stored->type);
    if (!value || FAILED(CatchErrors([&] { value = value->ChangeType(stored->type); })))
        throw SyntaxError{"the value does not fit its type"};
    return *value;
}

ControlRecord ParseControl(Arguments& line) {
    ControlRecord record{line.Name("a name"),
                         line.Text("a ProgID"),
                         {line.Integer("X"), line.Integer("Y")},
                         SIZE{line.Integer("a width", 0), line.Integer("a height", 0)},
                         line.Integer("a tab index", 0),
                         line.Take("default")};
    record.tabStop = !line.Take("notabstop");
    record.properties = PropertySet{.older = line.Take("older")};
    return record;
}

/// The controls read so far, with where each name of the last one's entries is.
struct ParsedControls {
    std::vector<ControlRecord> records;
    /// By the name in small letters. A name that comes again replaces the value of its first entry, as setting it
    /// would, without a look through all the entries before it: a form of any size is read in one pass.
    std::unordered_map<std::string, size_t> entries;

    void Add(std::string name, Variant value) {
        auto& properties = records.back().properties->entries;
        const auto [found, added] = entries.try_emplace(FoldCase(name), properties.size());
        if (added) {
            properties.push_back({std::move(name), std::move(value)});
        } else {
            properties[found->second].value = std::move(value);
        }
    }
};

/// Answers whether this was the last line.
bool ParseLine(Arguments line, ParsedControls& controls) {
    const bool last = line.Take("end");
    if (line.Take("control")) {
        controls.records.push_back(ParseControl(line));
        controls.entries.clear();
    } else if (!line.empty() && !controls.records.empty()) {
        std::string name = line.Text("a property's name");
        controls.Add(std::move(name), ParseStoredValue(line));
    }
    line.ExpectEnd();
    return last;
}

}  // namespace

std::string FormatFormFile(const std::vector<ControlRecord>& records) {
    std::string text = std::string{kFirstLine} + '\n';
    for (const ControlRecord& record : records) text += FormatControl(record);
    return text + "end\n";
}

std::vector<ControlRecord> ParseFormFile(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    if (lines.empty() || lines.front() != kFirstLine) throw SyntaxError{"it is not a form file"};

    ParsedControls controls;
    bool ended = false;
    for (size_t index = 1; index < lines.size(); ++index) {
        try {
            if (ended) Arguments{lines[index]}.ExpectEnd();
            ended |= ParseLine(Arguments{lines[index]}, controls);
        } catch (const SyntaxError& error) {
            throw SyntaxError{"line " + std::to_string(index + 1) + " is damaged: " + error.what()};
        }
    }
    if (!ended || !text.ends_with('\n')) throw SyntaxError{"it is cut short"};
    return std::move(controls.records);
}
