#pragma once

#include "cmdbutton/button_ids.h"
#include "cmdbutton/button_layout.h"
#include "cmdbutton/tip_popup.h"
#include "platform/framework/control.h"
#include "platform/kernel/system.h"
#include "platform/ole/cursor.h"
#include "shared/hover.h"
#include "shared/notify_sink.h"
#include "shared/property_table.h"

/// A three-dimensional push button with a caption and a picture for each state. It can stay down as a toggle, and
/// can work a data source when it is clicked.
///
/// Enabled and BorderStyle are the button's own: its window is never disabled and has no border.
class CMXCmdCtrl : public Control {
public:
    CMXCmdCtrl();

    static const ControlClass& Class();
    /// Its properties' table, which its page shares.
    static const PropertyTable<CMXCmdCtrl>& Properties();

    MX_EXPORT virtual HRESULT NDB_OKToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_Cancelled(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_SyncBefore(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_AboutToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_FailedToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_SyncAfter(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_DidEvent(uint32_t events, DBReasons reasons);

private:
    MX_DECLARE_NOTIFY_SINK(CMXCmdCtrl);

    /// How much of the picture on the screen a change has made stale.
    enum class Stale { Nothing, Pixels, Layout };

    bool IsDown() const { return m_buttonState == kButtonDown; }
    DataMethod dataMethod() const { return static_cast<DataMethod>(m_dataMethod); }

    // command_button.cpp

    void* FindInterface(const IID& iid) override;
    void OnClose() override { DisconnectCursor(); }
    bool OnSetExtent(SIZE extent) override;
    void OnAmbientPropertyChange(DISPID id) override;
    void OnTextChanged() override;
    void OnFontChanged() override;
    std::optional<std::string> OnGetDisplayString(DISPID id) override;
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;
    std::vector<PredefinedString> OnGetPredefinedStrings(DISPID id) override;
    std::optional<Variant> OnGetPredefinedValue(DISPID id, uint32_t cookie) override;
    void Redraw(Stale stale);

    // button_members.cpp

    struct Members;

    // button_properties.cpp

    /// What follows nearly every write: the control is modified and redrawn, and the container told.
    void Accepted(DISPID id, Stale stale);
    void Require(bool valid, int messageId) const;
    void SetButtonState(int16_t state);
    void SetToggle(BOOL toggle);
    void SetValue(BOOL ignored);
    void SetButtonEnabled(BOOL enabled);
    void ApplyButtonEnabled();
    void SetZoomFactor(float zoom);
    void SetRoundedCorners(BOOL rounded);
    void SetBorder(BOOL border);
    void SetColorSource(int16_t source);
    void UseSystemColors();
    void SetPicture(const Ref<IPicture>& picture);
    void SetPictureDown(const Ref<IPicture>& picture);
    void SetPictureDisabled(const Ref<IPicture>& picture);
    void CheckPicture(const Ref<IPicture>& picture) const;
    void MakeDisabledPicture();
    void FreeDisabledPicture();
    void SetToolTip(const std::string& text);
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(const Ref<IPicture>& icon);

    // button_persistence.cpp

    void DoPropExchange(PropExchange& exchange) override;
    void ConvertOlderProperties(PropExchange& exchange);
    void OnResetState() override;
    void ApplySavedDefaults();

    // button_drawing.cpp

    void RecalcLayout();
    SIZE MeasureCaption(const ButtonContents& contents) const;
    const PictureHolder& ShownPicture() const;
    bool CanShowFocus() const;
    bool OnEraseBkgnd(HDC dc) override;
    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override;
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    /// Answers where the last pass of the text went.
    RECT DrawCaption(HDC dc, RECT rect) const;
    void DrawFrame(HDC dc, const RECT& bounds) const;

    // button_input.cpp

    LRESULT WindowProc(const MSG& msg) override;
    bool AcceptsInput() const { return m_buttonEnabled && !AmbientUIDead(); }
    void PressButton();
    void BeginPress();
    void EndPress();
    void ReleaseButton();
    void FollowPointer(POINT point);
    void FlipButtonState();
    void DoClickAction();
    void OnClick() override { DoClickAction(); }
    void OnLButtonDown(unsigned flags, POINT point) override;
    void OnLButtonDblClk(unsigned flags, POINT point) override;
    void OnLButtonUp(unsigned flags, POINT point) override;
    void OnMouseMove(unsigned flags, POINT point) override;
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnCancelMode() override;
    bool OnSetCursor(HWND window, int hitCode) override;
    CONTROLINFO OnGetControlInfo() override;
    void OnMnemonic(const MSG& msg) override;

    // button_tip.cpp

    void TrackHover(POINT point);
    void OnTimer(uint16_t id) override;
    void ShowTip();
    /// Does nothing while no tip is timing or shown.
    void HideTip();

    // button_data.cpp

    void OnDataSourceChanged();
    void ConnectCursor();
    void DisconnectCursor();
    void SetDataMethod(int16_t method);
    void SetMethodCaption();
    void SetBookmark(const Variant& bookmark);
    void CheckBookmark();
    void ExecuteDataMethod();
    void FireDataError(HRESULT failure);
    void UpdateMethodEnabled();
    void SetMethodCanRun(bool canRun);

    const bool m_newerLook = HasNewLook();
    int16_t m_appearance = kButtonBuiltIns.appearance;
    int16_t m_style = kButtonBuiltIns.style;
    int16_t m_borderStyle = kButtonBuiltIns.borderStyle;
    int16_t m_bevelWidth = kButtonBuiltIns.bevelWidth;
    int16_t m_captionPosition = kButtonBuiltIns.captionPosition;
    int16_t m_multiLine = kButtonBuiltIns.multiLine;
    int16_t m_chiselText = kButtonBuiltIns.chiselText;
    ButtonColors m_colors = kButtonBuiltIns.colors;
    ButtonLayout m_layout;

    PictureHolder m_picture;
    PictureHolder m_pictureDown;
    PictureHolder m_pictureDisabled;
    /// PictureDisabled was made from Picture, and follows it.
    bool m_disabledPictureIsGenerated = false;
    float m_zoomFactor = kButtonBuiltIns.zoomFactor;
    bool m_sizePicture = kButtonBuiltIns.sizePicture;

    int16_t m_buttonState = kButtonBuiltIns.buttonState;
    bool m_toggle = kButtonBuiltIns.toggle;
    bool m_mouseFocus = kButtonBuiltIns.mouseFocus;
    /// The mouse or a key is holding the button.
    bool m_pressed = false;
    int16_t m_mousePointer = kButtonBuiltIns.mousePointer;
    PictureHolder m_mouseIcon;

    std::string m_toolTip = kButtonBuiltIns.toolTip;
    TipState m_tipState = TipState::Idle;
    std::optional<CMXTipPopupWnd> m_tipWindow;

    // A DataMethod that cannot run keeps the button disabled, whatever the program has asked for.
    bool m_buttonEnabled = kButtonBuiltIns.enabled;
    bool m_requestedEnabled = kButtonBuiltIns.enabled;
    bool m_methodCanRun = true;

    int16_t m_dataMethod = kButtonBuiltIns.dataMethod;
    Variant m_bookmark;
    Ref<ICursor> m_dataSource;
    /// As the last evaluation of the method found it.
    bool m_sourceCanMove = false;
    XNotifyDBEvents m_xNotifyDBEvents{*this};
    Connection m_connection;
};
