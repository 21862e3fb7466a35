#pragma once

#include <string>
#include <string_view>

// Both throw an OleError that names the file and says what went wrong.

std::string ReadFileOrThrow(const std::string& path);
/// After a failure the old file is as it was.
void WriteFileOrThrow(const std::string& path, std::string_view contents);

[[noreturn]] void ThrowFileError(std::string_view verb, const std::string& path, std::string_view reason);
