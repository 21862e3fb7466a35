#include "edit/engine/edit_template.h"

#include <algorithm>

EditTemplate& EditTemplate::AddInputs(int count, char kind) {
    m_kinds.append(std::clamp(count, 0, kMostPositions - length()), kind);
    m_literals.resize(m_kinds.size());
    return *this;
}

EditTemplate& EditTemplate::AddLiteral(char literal) {
    if (length() < kMostPositions) {
        m_kinds += kLiteral;
        m_literals += literal;
    }
    return *this;
}

int EditTemplate::CountInputPositions(int position) const {
    position = std::clamp(position, 0, length());
    return position - static_cast<int>(std::count(m_kinds.begin(), m_kinds.begin() + position, kLiteral));
}

int EditTemplate::FindInputPosition(int count) const {
    int position = 0;
    for (; count > 0 && position < length(); ++position) count -= IsInput(position) ? 1 : 0;
    return position;
}

int EditTemplate::NextInput(int position) const {
    return static_cast<int>(m_kinds.find_first_not_of(kLiteral, position));
}

int EditTemplate::PreviousInput(int position) const {
    return position > 0 ? static_cast<int>(m_kinds.find_last_not_of(kLiteral, position - 1)) : -1;
}

int EditTemplate::EndOfRun(int position) const {
    return static_cast<int>(std::min(m_kinds.find_first_not_of(KindAt(position), position), m_kinds.size()));
}

std::string EditTemplate::Merge(std::string_view raw, char fill) const {
    std::string text = m_literals;
    size_t next = 0;
    for (int position = 0; position < length(); ++position) {
        if (IsInput(position)) text[position] = next < raw.size() ? raw[next++] : fill;
    }
    return text;
}
