#pragma once

#include <string_view>

// What a message box offers, and which of its buttons Enter and Escape press.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;

// Its answers.
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Shows a warning over the active window until it is answered, and answers IDOK, IDYES or IDNO. Escape gives the
/// default button's answer, and so does a box that the host has nobody to show to.
int MessageBox(std::string_view text, std::string_view caption, unsigned type = MB_OK);
