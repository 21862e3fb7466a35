#pragma once

#include <string_view>

/// The names of the members that the edits and the label have alike, for their tables and the pages they share.
namespace common_name {

constexpr std::string_view kFontName = "FontName";
constexpr std::string_view kFontSize = "FontSize";
constexpr std::string_view kFontBold = "FontBold";
constexpr std::string_view kFontItalic = "FontItalic";
constexpr std::string_view kFontUnderline = "FontUnderline";
constexpr std::string_view kFontStrikeThru = "FontStrikeThru";
/// The control's size, for the pages.
constexpr std::string_view kHdnHeight = "HdnHeight";
constexpr std::string_view kHdnWidth = "HdnWidth";

}  // namespace common_name
