#pragma once

#include "platform/user/windows.h"

// The class "Static": a text, an icon or a rectangle that takes neither keys nor the mouse.

constexpr uint32_t SS_LEFT = 0x0;
constexpr uint32_t SS_CENTER = 0x1;
constexpr uint32_t SS_ICON = 0x3;
constexpr uint32_t SS_GRAYRECT = 0x5;
constexpr uint32_t SS_TYPEMASK = 0xF;
/// An "&" in the text is an ordinary character.
constexpr uint32_t SS_NOPREFIX = 0x80;

constexpr unsigned STM_SETICON = WM_USER;  // l: const Artwork

std::shared_ptr<WindowProcedure> MakeStatic();
