#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

/// The text of an edit control with its selection, and one step of undo.
class EditBuffer {
public:
    const std::string& text() const { return m_now.text; }
    int length() const { return static_cast<int>(m_now.text.size()); }
    int caret() const { return m_now.caret; }
    int start() const { return std::min(m_now.anchor, m_now.caret); }
    int end() const { return std::max(m_now.anchor, m_now.caret); }
    bool hasSelection() const { return m_now.anchor != m_now.caret; }
    std::string_view selection() const { return std::string_view{text()}.substr(start(), end() - start()); }

    /// Ignores the limit, puts the caret first and forgets what could be undone.
    void SetText(std::string_view text);
    /// 0 for none.
    void SetLimit(int limit) { m_limit = limit; }

    /// Positions are held to the text.
    void Select(int anchor, int caret);
    void MoveCaret(int position, bool extend) { Select(extend ? m_now.anchor : position, position); }

    /// As much of the text as the limit lets take the selection's place.
    std::string_view WhatFits(std::string_view text) const;
    void ReplaceSelection(std::string_view text);
    /// Undoing twice redoes. False when there is nothing to undo.
    bool Undo();

    // Neighbouring positions. CR LF is one step.
    int Before(int position) const;
    int After(int position) const;
    int WordBefore(int position) const;
    int WordAfter(int position) const;

private:
    struct State {
        std::string text;
        int anchor = 0;
        int caret = 0;
    };

    bool IsBlank(int position) const;

    State m_now;
    std::optional<State> m_undo;
    /// Characters typed in a row are undone together.
    bool m_typing = false;
    int m_limit = 0;
};
