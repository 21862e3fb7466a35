#include "platform/gdi/run_length.h"

namespace {

/// What a count of 0 is followed by. Any other number is that of the literal pixels that come next.
enum Escape : uint8_t { kEndOfRow = 0, kEndOfBitmap = 1, kSkip = 2 };

class RunDecoder {
public:
    RunDecoder(const BITMAPINFO& info, ByteView runs)
        : m_info(info), m_rest(runs), m_image(info.size, info.colorAt(0)), m_at{0, info.size.cy - 1} {}

    std::optional<Image> Decode() && {
        while (m_at.y >= 0) {
            const ByteView code = Take(2);
            if (code.empty() || !Obey(code[0], code[1])) return std::nullopt;
        }
        return std::move(m_image);
    }

private:
    /// Empty when there are fewer.
    ByteView Take(size_t count) {
        if (m_rest.size() < count) return {};
        return std::exchange(m_rest, m_rest.subspan(count)).first(count);
    }

    bool Obey(uint8_t count, uint8_t value) {
        for (int i = 0; i < count; ++i) Put(value, i);
        if (count > 0) return true;
        switch (value) {
            case kEndOfRow: m_at = {0, m_at.y - 1}; return true;
            case kEndOfBitmap: m_at.y = -1; return true;
            case kSkip: return Skip();
            default: return PutLiterals(value);
        }
    }

    bool Skip() {
        const ByteView by = Take(2);
        if (!by.empty()) m_at = {std::min(m_at.x + by[0], m_info.size.cx), m_at.y - by[1]};
        return !by.empty();
    }

    /// They are padded to 16 bits.
    bool PutLiterals(int count) {
        const ByteView pixels = Take((count * m_info.biBitCount + 15) / 16 * 2);
        if (pixels.empty()) return false;
        for (int i = 0; i < count; ++i) Put(pixels[i * m_info.biBitCount / 8], i);
        return true;
    }

    /// With 4 bits per pixel, a run takes the two halves of its bytes in turn.
    void Put(uint8_t byte, int positionInRun) {
        if (m_at.x >= m_info.size.cx) return;
        const int half = positionInRun % 2 == 0 ? byte >> 4 : byte & 0xF;
        m_image.at(m_at) = m_info.colorAt(m_info.biBitCount == 4 ? half : byte);
        ++m_at.x;
    }

    const BITMAPINFO& m_info;
    ByteView m_rest;
    Image m_image;
    POINT m_at;
};

}  // namespace

std::optional<Image> DecodeRuns(const BITMAPINFO& info, ByteView runs) {
    return RunDecoder{info, runs}.Decode();
}
