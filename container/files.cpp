/*
 * Reads and replaces whole files, turning a failure into an OleError whose text a person can read.
 */
#include "container/files.h"

#include <filesystem>

#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"
#include "platform/ole/result.h"

std::string ReadFileOrThrow(const std::string& path) {
    std::error_code error;
    std::optional<std::string> contents = ReadWholeFile(path, error);
    if (!contents) ThrowFileError("read", path, error.message());
    return std::move(*contents);
}

void WriteFileOrThrow(const std::string& path, std::string_view contents) {
    if (const std::error_code error = ReplaceFile(path, contents)) ThrowFileError("write", path, error.message());
}

void ThrowFileError(std::string_view verb, const std::string& path, std::string_view reason) {
    // Names the file without its folders: a failed read of "/a/notes.txt" starts "Cannot read
    // notes.txt: ". The path is UTF-8, the message ANSI.
    const std::string name = Utf8ToAnsi(std::filesystem::path{path}.filename().native());
    throw OleError{E_FAIL, "Cannot " + std::string{verb} + ' ' + name + ": " + std::string{reason}};
}
