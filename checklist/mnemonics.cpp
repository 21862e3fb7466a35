#include "checklist/mnemonics.h"

#include "platform/kernel/ansi.h"

namespace {

constexpr size_t kMostMnemonics = 64;
constexpr int kCaptionLine = 1;
constexpr int kFirstItemLine = 2;

}  // namespace

Mnemonics::Mnemonics(std::string_view caption, std::string_view contents) {
    const std::string text = std::string{caption}.append("\r\n").append(contents);
    uint16_t line = kCaptionLine;
    for (size_t i = 0; i + 1 < text.size() && m_accelerators.size() < kMostMnemonics; ++i) {
        // Lines end where items do, at a CR; the LF that may follow it is no mark.
        if (text[i] == '\r') line = Saturate<uint16_t>(line + 1);
        if (text[i] != '&') continue;
        // A doubled "&" stands for the character itself. Skipping both halves keeps the second
        // from marking a key.
        if (text[i + 1] == '&') {
            ++i;
        } else {
            m_accelerators.push_back({.key = static_cast<uint8_t>(AnsiUpper(text[i + 1])), .cmd = line});
        }
    }
    if (!m_accelerators.empty()) m_accelerators.back().fVirt |= kLastAccelerator;
}

std::optional<int16_t> Mnemonics::ItemFor(unsigned key) const {
    // Keys are stored in upper case, so the key passed in must be too.
    const auto found = std::ranges::find(m_accelerators, key, &ACCEL::key);
    if (found == m_accelerators.end()) return std::nullopt;
    return Saturate<int16_t>(found->cmd - kFirstItemLine);
}
