#pragma once

#include <functional>

#include "platform/gdi/objects.h"
#include "platform/user/windows.h"

/// A row of tabs along the top of a raised panel.
class TabStrip : WindowProcedure {
public:
    static constexpr int kHeight = 22;

    /// The window is the row alone; the panel's other three sides are the parent's to draw. `choose` is asked when
    /// the person picks a tab.
    TabStrip(std::vector<std::string> captions, std::function<void(size_t)> choose);
    ~TabStrip() override;

    /// What the tabs take up.
    int width() const { return TabRect(m_captions.size() - 1).right + kRaise; }
    void Create(HWND parent, POINT at, int panelWidth);
    void SetCurrent(size_t index);

private:
    /// How far the current tab stands out from the others.
    static constexpr int kRaise = 2;

    LRESULT HandleMessage(const MSG& msg) override;
    RECT TabRect(size_t index) const;
    void OnButtonDown(POINT point) const;
    void OnKeyDown(int key) const;
    void Paint(HDC dc) const;
    void PaintTab(HDC dc, size_t index) const;

    std::vector<std::string> m_captions;
    std::function<void(size_t)> m_choose;
    size_t m_current = 0;
    HWND m_hwnd;
};
