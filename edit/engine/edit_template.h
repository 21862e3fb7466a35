#pragma once

#include <string>
#include <string_view>

/// The shape of a field: one entry for each position, which either takes input or is a literal.
class EditTemplate {
public:
    static constexpr int kMostPositions = 256;

    EditTemplate() = default;
    /// So many input positions and nothing else.
    explicit EditTemplate(int inputPositions) { AddInputs(inputPositions); }

    /// Positions beyond kMostPositions are dropped. Neighbours of one `kind` form a run, within which characters
    /// move when one is inserted or deleted.
    EditTemplate& AddInputs(int count, char kind = '*');
    EditTemplate& AddLiteral(char literal);

    int length() const { return static_cast<int>(m_kinds.size()); }
    /// Both are false outside the template.
    bool IsInput(int position) const { return KindAt(position) != kLiteral; }
    bool IsLiteral(int position) const { return position >= 0 && position < length() && !IsInput(position); }
    /// 0 for anything but an input position.
    char KindAt(int position) const { return position >= 0 && position < length() ? m_kinds[position] : kLiteral; }
    /// 0 for anything but a literal.
    char LiteralAt(int position) const { return IsLiteral(position) ? m_literals[position] : '\0'; }

    /// The raw index of a position: how many input positions lie before it.
    int CountInputPositions(int position) const;
    /// The position just after the `count`th input position; 0 for none.
    int FindInputPosition(int count) const;
    /// The first input position at or after this one; -1 when there is none.
    int NextInput(int position) const;
    /// The last input position before this one; -1 when there is none.
    int PreviousInput(int position) const;
    /// The position just after the run that starts here.
    int EndOfRun(int position) const;

    /// The literals, with the raw characters and then `fill` at the input positions.
    std::string Merge(std::string_view raw, char fill) const;

private:
    static constexpr char kLiteral = '\0';

    std::string m_kinds;
    std::string m_literals;
};
