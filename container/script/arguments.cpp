/*
 * Splits a script line into tokens and hands them out from the front, checking each against what
 * the command expects. The constructor does all the splitting, so a bad escape or an unclosed
 * string throws before an argument is taken. The typed getters build on Next, which moves past a
 * token even if the getter then rejects it; Take moves on only when the word matches, which lets
 * Choice try one word after another.
 */
#include "container/script/arguments.h"

#include <charconv>

#include "container/script/literals.h"
#include "platform/kernel/ansi.h"

namespace {

[[noreturn]] void Expected(std::string_view what) {
    throw SyntaxError{"expected " + std::string{what}};
}

/// Takes what follows a backslash.
char TakeEscape(std::string_view& line) {
    if (line.size() >= 3 && line.front() == 'x') {
        uint8_t code = 0;
        // Conversion must stop exactly after the second digit: x41 gives 'A', while x4g stops one
        // short and throws.
        if (std::from_chars(line.data() + 1, line.data() + 3, code, 16).ptr != line.data() + 3)
            Expected("two hexadecimal digits after \\x");
        line.remove_prefix(3);
        return static_cast<char>(code);
    }
    const size_t index = line.empty() ? std::string_view::npos : kEscapeLetters.find(line.front());
    if (index == std::string_view::npos) throw SyntaxError{"unknown escape in a string"};
    line.remove_prefix(1);
    return kEscapedCharacters[index];
}

/// Takes what follows an opening quote.
void TakeString(std::string_view& line, Token& token) {
    std::string& text = token.text.emplace();
    for (;;) {
        const size_t stop = line.find_first_of("\"\\");
        if (stop == std::string_view::npos) throw SyntaxError{"a string has no closing quote"};
        text += Utf8ToAnsi(line.substr(0, stop));
        token.utf8 += line.substr(0, stop);
        // Noted before the prefix is removed, since line[stop] is another character afterwards.
        const bool closing = line[stop] == '"';
        line.remove_prefix(stop + 1);
        if (closing) return;
        text += TakeEscape(line);
        // An escape stands for one byte of the code page, so the UTF-8 copy needs it converted:
        // \x80 adds one byte to text but the three bytes of the euro sign to utf8.
        token.utf8 += AnsiToUtf8({&text.back(), 1});
    }
}

}  // namespace

bool IsName(std::string_view word) {
    const auto isNameCharacter = [](char c) {
        return IsDigit(c) || c == '_' || (AnsiLower(c) >= 'a' && AnsiLower(c) <= 'z');
    };
    return !word.empty() && !IsDigit(word.front()) && std::ranges::all_of(word, isNameCharacter);
}

Arguments::Arguments(std::string_view line) {
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        Token& token = m_tokens.emplace_back();
        // A word ends at a blank, a quote or a #. So picture:"a.bmp" is one token with both word
        // and text, a blank before the quote would make it two, and ab#c is the word ab with a
        // comment after it.
        token.word = line.substr(0, line.find_first_of(" \t\"#"));
        line.remove_prefix(token.word.size());
        if (!line.starts_with('"')) continue;
        line.remove_prefix(1);
        TakeString(line, token);
    }
}

void Arguments::ExpectEnd() const {
    if (!empty()) throw SyntaxError{"too many arguments"};
}

Token Arguments::Next(std::string_view what) {
    if (empty()) Expected(what);
    return m_tokens[m_next++];
}

std::string Arguments::Word(std::string_view what) {
    const Token token = Next(what);
    // Even an empty string attached to the word is refused, because text is then set.
    if (token.text) Expected(what);
    return token.word;
}

std::string Arguments::Name(std::string_view what) {
    std::string word = Word(what);
    if (!IsName(word)) Expected(what);
    return word;
}

Token Arguments::String(std::string_view what) {
    const std::string quoted = std::string{what} + " in quotes";
    Token token = Next(quoted);
    // The word must be empty, so picture:"a.bmp" does not pass for a plain string.
    if (!token.text || !token.word.empty()) Expected(quoted);
    return token;
}

int Arguments::Integer(std::string_view what, int lowest, int highest) {
    const std::optional<Variant> value = ParseLiteral(Next(what));
    // The type is tested before the range, so As<int> is reached only for a VT_I4. 5.0 is refused
    // because it parses as a real.
    if (!value || value->type() != VT_I4 || value->As<int>() < lowest || value->As<int>() > highest) {
        Expected(std::string{what} + ", a whole number from " + std::to_string(lowest) + " to " +
                 std::to_string(highest));
    }
    return value->As<int>();
}

size_t Arguments::Choice(std::initializer_list<std::string_view> choices) {
    std::string all;
    // The error text grows with each word that fails to match, so on and off end as "expected one
    // of on, off".
    for (size_t index = 0; const std::string_view choice : choices) {
        if (Take(choice)) return index;
        all.append(index++ == 0 ? "one of " : ", ").append(choice);
    }
    Expected(all);
}

bool Arguments::Take(std::string_view word) {
    if (empty() || m_tokens[m_next].text || !EqualsIgnoreCase(m_tokens[m_next].word, word)) return false;
    ++m_next;
    return true;
}

Token Arguments::Value() {
    Token token = Next("a value");
    const std::string_view name =
        std::string_view{token.word}.substr(token.word.starts_with(kBookmarkPrefix) ? kBookmarkPrefix.size() : 0);
    // With a string attached, only the picture prefix makes an object; without one, a name does,
    // with or without the bookmark prefix. Anything else has to parse as a literal.
    const bool isObject = token.text ? token.word == kPicturePrefix : IsName(name);
    if (!isObject && !ParseLiteral(token)) throw SyntaxError{token.word + " is not a value"};
    return token;
}
