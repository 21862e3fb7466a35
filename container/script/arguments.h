#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ole/variant.h"

/// A line that breaks the rules of the syntax.
class SyntaxError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A word, a string, or a word with a string attached to it, as in picture:"a.bmp".
struct Token {
    std::string word;
    /// In code page 1252.
    std::optional<std::string> text;
    /// The same string in UTF-8, with the characters that the code page lacks.
    std::string utf8;
};

/// The tokens of one line, taken from the front. Every call throws a SyntaxError when the line has something else.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return m_next == m_tokens.size(); }
    void ExpectEnd() const;

    /// `what` names the argument in an error.
    Token Next(std::string_view what);
    std::string Word(std::string_view what);
    /// Letters, digits and underscores.
    std::string Name(std::string_view what);
    std::string Text(std::string_view what) { return String(what).text.value_or(""); }
    std::string Utf8(std::string_view what) { return String(what).utf8; }
    int Integer(std::string_view what, int lowest = INT16_MIN, int highest = INT16_MAX);
    /// The index of the word among the choices.
    size_t Choice(std::initializer_list<std::string_view> choices);
    /// Takes the next token only if it is this word.
    bool Take(std::string_view word);
    /// A value whose form is checked now; what it refers to is looked up when the command runs.
    Token Value();

private:
    Token String(std::string_view what);

    std::vector<Token> m_tokens;
    size_t m_next = 0;
};

bool IsName(std::string_view word);
