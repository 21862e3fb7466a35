#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "container/windows_directory.h"

/// A test with a Windows directory of its own, which fails when it leaves an object alive or uses a stale handle.
class SystemTest : public testing::Test {
protected:
    SystemTest();
    ~SystemTest() override;

    /// In the Windows directory.
    std::string PathOf(std::string_view file) const;
    std::string ReadFile(std::string_view file) const;
    void WriteFile(std::string_view file, std::string_view contents) const;

private:
    WindowsDirectory m_home;
};
