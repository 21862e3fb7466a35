/*
 * Changes an edit control's text and selection as plain characters, knowing nothing of windows or
 * fonts. Callers cut new text down with WhatFits before passing it to ReplaceSelection, which does
 * not check the limit itself. Moving the selection ends a run of typing, so the next typed
 * character starts a new undo step.
 */
#include "platform/user/controls/edit_buffer.h"

#include <utility>

void EditBuffer::SetText(std::string_view text) {
    m_now = {std::string{text}};
    m_undo.reset();
    m_typing = false;
}

void EditBuffer::Select(int anchor, int caret) {
    m_now.anchor = std::clamp(anchor, 0, length());
    m_now.caret = std::clamp(caret, 0, length());
    m_typing = false;
}

std::string_view EditBuffer::WhatFits(std::string_view text) const {
    if (m_limit == 0) return text;
    // With a limit of 10 and 8 characters, 3 of them selected, 5 fit. SetText may have exceeded
    // the limit, hence the floor of 0.
    const std::string_view fitting = text.substr(0, std::max(0, m_limit - length() + end() - start()));
    const bool splitsLineEnd = fitting.size() < text.size() && fitting.ends_with('\r');
    return fitting.substr(0, fitting.size() - (splitsLineEnd ? 1 : 0));
}

void EditBuffer::ReplaceSelection(std::string_view text) {
    const bool typed = text.size() == 1;
    if (!m_typing || !typed) m_undo = m_now;
    const int after = start() + static_cast<int>(text.size());
    m_now.text.replace(start(), end() - start(), text);
    Select(after, after);
    // Set after Select, which clears it. Typing a, b and c in a row saves the state once, before
    // the a, so one undo removes all three.
    m_typing = typed;
}

bool EditBuffer::Undo() {
    if (m_undo) std::swap(m_now, *m_undo);
    m_typing = false;
    return m_undo.has_value();
}

int EditBuffer::Before(int position) const {
    return std::max(0, position - (std::string_view{text()}.substr(0, position).ends_with("\r\n") ? 2 : 1));
}

int EditBuffer::After(int position) const {
    return std::min(length(), position + (std::string_view{text()}.substr(position).starts_with("\r\n") ? 2 : 1));
}

bool EditBuffer::IsBlank(int position) const {
    return std::string_view{" \t\r\n"}.find(text()[position]) != std::string_view::npos;
}

int EditBuffer::WordBefore(int position) const {
    while (position > 0 && IsBlank(position - 1)) --position;
    while (position > 0 && !IsBlank(position - 1)) --position;
    return position;
}

// In "one two", position 0 leads past the blank to 4, the start of the next word.
int EditBuffer::WordAfter(int position) const {
    while (position < length() && !IsBlank(position)) ++position;
    while (position < length() && IsBlank(position)) ++position;
    return position;
}
