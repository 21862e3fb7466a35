#pragma once

#include "edit/engine/edit_built_ins.h"
#include "edit/engine/edit_template.h"
#include "platform/framework/control.h"
#include "shared/screen_tip.h"

/// Also a control's index among the settings sections.
enum class EngineType { Text, Date, Time, Long, Double, Currency };

/// The single-line editor inside each of the six edits. It knows nothing of masks, dates or numbers, and asks for
/// all such things through its hooks.
///
/// It works on four texts. The *template* gives the field's shape. The *raw data* is what has been entered, without
/// literals. The two merged are the *edit text*, which shows while the control has the focus. Otherwise the
/// *display text* shows, which the control builds from its value. Positions index the edit text, and since events
/// may change anything, any of them may lie beyond it.
class CMXEditEngine {
public:
    /// What a reset gives.
    static constexpr int16_t DefaultJustification(EngineType type) {
        if (type == EngineType::Text) return kEditBuiltIns.textJustification;
        return type == EngineType::Date || type == EngineType::Time ? kEditBuiltIns.fixedFieldJustification
                                                                    : kEditBuiltIns.numberJustification;
    }

protected:
    enum class RawDataResult { Refused, Unchanged, Changed };

    // The values of BorderEffect and Justification. A loaded one may be none of these.
    static constexpr int16_t kPop = 1;
    static constexpr int16_t kDrop = 2;
    static constexpr int16_t kLeft = 0;
    static constexpr int16_t kCenter = 1;
    static constexpr int16_t kRight = 2;

    static constexpr int kUnmeasuredCaretHeight = 46;

    CMXEditEngine(Control& control, EngineType type)
        : m_tip(control, m_toolTip), m_control(control), m_type(type) {}
    virtual ~CMXEditEngine() = default;

    // The hooks.

    /// `inserting` is the character on its way into the raw data at the caret, for a template that must make room
    /// for it; else 0.
    virtual EditTemplate BuildTemplate(char inserting) = 0;
    /// Takes the value from the raw data.
    virtual void ParseRawText() = 0;
    /// Writes the raw data from the value.
    virtual void FormatRawText() = 0;
    /// Writes the display text from the value.
    virtual void BuildDisplayText() = 0;
    /// Whether the character may be entered at the start of the selection. It may change the character.
    virtual bool IsValidChar(char& character) = 0;
    virtual bool IsComplete() = 0;
    virtual bool IsInRange() = 0;
    virtual void SaveUndo() = 0;
    /// Puts back what `SaveUndo` kept; false when that is what the control holds, and nothing is undone.
    virtual bool RestoreUndo() = 0;
    /// After an undo, once the entry has stopped counting as modified: reports and shows the value put back.
    virtual void ShowUndoneValue() {}
    /// Takes a text in display form; false when it is refused or changes nothing.
    virtual bool ApplyText(const std::string& text) = 0;
    virtual RawDataResult ApplyRawData(const std::string& raw) = 0;

    /// False when no value can be taken from the raw data, although it may be complete.
    virtual bool IsReadable() { return true; }
    /// A field of fixed parts, such as a date's: a typed separator jumps to the next part, and a deletion leaves
    /// the other parts in their places and the raw data at its full length.
    virtual bool HasFixedParts() const { return false; }
    /// Whether a deletion that leaves an incomplete entry is undone.
    virtual bool KeepsOnlyCompleteDeletions() const { return false; }
    /// Whether an undo leaves the entry counting as modified.
    virtual bool StaysModifiedAfterUndo() const { return false; }
    /// Holds more characters than its positions, as a stored text longer than the field does. Any edit but one
    /// that replaces the whole entry would cut the rest unseen, so it is refused as at a full field.
    virtual bool IsOverfull() { return false; }
    /// How far the entry may be changed.
    enum class EntryChanges { Any, WholeOnly, None };
    virtual EntryChanges AllowedChanges() { return IsOverfull() ? EntryChanges::WholeOnly : EntryChanges::Any; }
    /// Whether the caret has reached a place that counts as the end of the line before the last position does.
    virtual bool IsAtLastDecimal() { return false; }
    /// After a click has left the caret at position 0.
    virtual void ResetCaret() {}
    /// For a character that starts a word.
    virtual char AdjustTypedChar(char character) { return character; }
    virtual int GetMaxChars() { return m_maxDataChars; }
    /// Where the edit text is cut.
    virtual int GetLayoutLength(int templateLength, int /*rawLength*/) { return templateLength; }
    /// Editing starts.
    virtual void PrepareFocus(int /*inputPositions*/) {}
    virtual char GetShownFillChar() const { return ' '; }
    /// 0 for none.
    virtual char GetPasswordChar() const { return 0; }

    /// Reports the property that DataProperty names.
    virtual void NotifyBoundChange() = 0;
    virtual void NotifyRawDataChange() = 0;
    /// Whether copying leaves out the literals.
    virtual bool CopiesRawData() const = 0;

    // The value (edit_engine.cpp).

    /// The properties of what the engine holds and stores, which the shell's members show.
    static constexpr std::string_view kModifiedProperty = "Modified";
    static constexpr std::string_view kRawDataProperty = "RawData";
    static constexpr std::string_view kTextProperty = "Text";

    EngineType GetEngineType() const { return m_type; }
    const std::string& RawData() const { return m_rawData; }
    /// Whether a write reports a change of the raw data.
    enum class Reporting { Changes, Nothing };
    /// The way in for a raw text from outside the editing: it is stored if it differs, and the change reported,
    /// unless the write asks for nothing to be reported.
    void UpdateRawData(std::string raw, Reporting reporting = Reporting::Changes);
    const EditTemplate& Template() const { return m_template; }
    const std::string& EditText() const { return m_editText; }
    /// Builds the template afresh and merges the raw data into it.
    void BuildEditText(char inserting = 0);
    RawDataResult PutRawData(const std::string& raw);
    bool PutText(const std::string& text);
    /// The one place where an edit or a written text fires Change.
    void MarkModified();
    bool IsEntryModified() const { return m_entryModified; }
    /// Without reporting anything, as a reset, an older stored form and the Modified property do.
    void SetEntryModified(bool modified) { m_entryModified = modified; }
    void NotifyParent(uint16_t code) const;
    /// After the value was replaced: to the first input position, or without the focus to 0.
    void RestartCaret();
    bool IsEditable() const { return !m_readOnly && !m_dataReadOnly; }
    void Undo();

    void OnSetFocus();
    void OnKillFocus(HWND next);

    void ExchangeModified(PropExchange& exchange) { exchange.Exchange(kModifiedProperty, m_entryModified); }
    /// The raw data, the display text and the positions. The positions belong to the stored format, but a loaded
    /// control always starts afresh.
    void ExchangeEntry(PropExchange& exchange);
    /// Forgets the template and every position.
    void ResetEditingState();

    // The keyboard (typing.cpp, keys.cpp, movement.cpp, deleting.cpp).

    void OnChar(int character);
    void OnKeyDown(int key);
    void OnSysKeyDown(int key);
    void MoveHome(bool plain);

    // The selection and the clipboard (selection.cpp).

    bool HasSelection() const { return m_hiAnchor != m_hiNew; }
    int GetSelectionStart() const { return HasSelection() ? std::min(m_hiAnchor, m_hiNew) : m_curPos; }
    int GetSelectionLength() const { return std::abs(m_hiNew - m_hiAnchor); }
    int CaretPosition() const { return m_curPos; }
    /// The caret shows there when it is next placed.
    void SetCaretPosition(int position) { m_curPos = position; }
    void ClearSelection();
    void SelectAll();
    void SetSelStart(int32_t start);
    void SetSelLength(int32_t length);
    std::string GetSelText();
    void SetSelText(const std::string& text);
    void EditCopy();
    void EditCut();
    void EditPaste();
    /// Deletes the selection and reports that, unless the field is read-only.
    void EditDelete();

    // The mouse (mouse.cpp).

    void OnLButtonDown(unsigned flags, POINT point);
    void OnLButtonDblClk(POINT point);
    void OnLButtonUp();
    void OnMouseMove(unsigned flags, POINT point);

    // Painting and the caret (painting.cpp, caret.cpp).

    void OnEraseBkgnd(HDC dc) const;
    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid);
    /// Spares the border.
    void InvalidateControl() const;
    int TextMargin() const { return BorderInset() + 1; }
    void ComputeTextOrigin();
    void UpdateFontMetrics();
    void UpdateCaret(bool insert);
    /// Shows the caret's position, scrolling back if it lies left of what is shown.
    void RevealCaret();

    /// The display text.
    std::string m_text;
    std::string m_mask;
    char m_fillChar = kEditBuiltIns.fillChar;

    bool m_autoScroll = kEditBuiltIns.autoScroll;
    bool m_hideSelection = kEditBuiltIns.hideSelection;
    bool m_readOnly = kEditBuiltIns.readOnly;
    bool m_dataReadOnly = false;
    bool m_eolTab = kEditBuiltIns.eolTab;
    bool m_errorBeep = kEditBuiltIns.errorBeep;
    bool m_focusSelect = kEditBuiltIns.focusSelect;
    bool m_insert = kEditBuiltIns.insert;
    int16_t m_borderStyle = kEditBuiltIns.borderStyle;
    int16_t m_borderEffect = kEditBuiltIns.borderEffect;
    int16_t m_justification = kEditBuiltIns.storedJustification;

    std::string m_toolTip;
    CMXScreenTip m_tip;

private:
    int EditLength() const { return static_cast<int>(m_editText.size()); }
    char EditCharAt(int position) const {
        return position >= 0 && position < EditLength() ? m_editText[position] : '\0';
    }
    int EndOfData() const { return m_template.FindInputPosition(m_curNumDataChars); }
    /// Whether an edit may go ahead that replaces the selection, or else changes the entry at the caret. Beeps
    /// where it may not.
    bool MayChange(bool replacesSelection);
    bool HoldsCapture() const;
    bool IsEditing() const { return m_control.HasFocus() && m_control.AmbientUserMode(); }
    void Beep() const;

    void ShowNewValue();
    void BeginEditing();
    void KeepPositionsWithinData();
    void ValidateOnFocusLoss(HWND next);

    void MoveToTypingPosition();
    bool JumpPastSeparator(char separator);
    void AcceptTypedChar(char typed);
    bool InsertTypedChar(char typed);
    std::string RawDataWithTypedChar(char typed, bool insert);
    bool IsTooWide() const;
    void RefuseForWidth(const std::string& rawBefore, int rawIndex);

    void OnMovementKey(int key, int shift, bool hadSelection);
    void OnInsertKey(int shift);
    void OnDeleteKey(int shift, bool hadSelection);
    void OnShortcut(int key, bool hadSelection);
    void MoveEnd();
    void MoveLeft(bool plain);
    void MoveRight(bool plain);
    void MoveWordLeft();
    void MoveWordRight();
    void ReachEndOfLine();
    void TabOnIfWanted() const;

    void DeleteAtCaret();
    void DeleteBeforeCaret();
    void DeleteToEnd();
    void ShiftAfterDelete(int position);
    void DeleteSelection();
    bool EditClear();

    void AnchorSelection() { m_hiAnchor = m_hiNew = m_curPos; }
    void UpdateSelection();
    void ClampSelection();
    int HitTest(int x);

    int BorderInset() const;
    RECT InnerRect() const { return RECT::Of(m_control.GetControlSize()).shrunk(BorderInset()); }
    void DrawBorder(HDC dc, const RECT& bounds) const;
    void DrawSelection(HDC dc, std::string_view text, int firstShown, POINT origin, const RECT& clip) const;

    /// Of the edit text between two positions.
    int TextWidth(int from, int to) const;
    int CaretX() const { return TextMargin() + TextWidth(m_firstVisPos, m_curPos); }
    int FirstVisibleFor(int key, int position) const;
    void ScrollToCaret(int key, int position);
    void PlaceCaret(bool redraw);
    void ShowEndOfSelection();
    void MakeCaret(bool wide);

    std::string m_rawData;
    bool m_entryModified = false;
    EditTemplate m_template;
    std::string m_editText;
    int m_curPos = 0;
    int m_hiAnchor = 0;
    int m_hiNew = 0;
    int m_firstVisPos = 0;
    int m_firstDataPos = 0;
    int m_curNumDataChars = 0;
    int m_maxDataChars = 0;
    int m_textTop = 1;
    int m_caretHeight = kUnmeasuredCaretHeight;

    Control& m_control;
    EngineType m_type;
    /// The focus went to the form itself, and editing goes on as it was when it comes back.
    bool m_skipFocusGain = false;
};
