#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/types.h"

static_assert(std::endian::native == std::endian::little, "Stored numbers are copied as they lie in memory");

using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// As much of the range as lies inside the bytes.
inline ByteView Slice(ByteView bytes, size_t offset, size_t count = std::dynamic_extent) {
    offset = std::min(offset, bytes.size());
    return bytes.subspan(offset, std::min(count, bytes.size() - offset));
}

/// The little-endian number at the offset; nothing when it does not lie wholly inside.
template <class T>
std::optional<T> ReadAt(ByteView bytes, size_t offset) {
    const ByteView field = Slice(bytes, offset, sizeof(T));
    if (field.size() != sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, field.data(), sizeof value);
    return value;
}

inline void AppendBytes(Bytes& bytes, ByteView more) {
    const size_t end = bytes.size();
    bytes.resize(end + more.size());
    std::ranges::copy(more, bytes.begin() + static_cast<ptrdiff_t>(end));
}

/// Appends each value as a little-endian `T`.
template <class T>
void Append(Bytes& bytes, auto... values) {
    for (const T value : {static_cast<T>(values)...})
        AppendBytes(bytes, {reinterpret_cast<const uint8_t*>(&value), sizeof value});
}
