/*
 * Gives each test the same Windows version and date setting to start from, and works on files by
 * their names in the test's own directory.
 */
#include "tests/support/system_test.h"

#include "platform/kernel/clock.h"
#include "platform/kernel/diagnostics.h"
#include "platform/kernel/files.h"
#include "platform/kernel/system.h"

SystemTest::SystemTest() {
    SetVersion(kWindows310);
    SetToday(std::nullopt);
}

SystemTest::~SystemTest() {
    EXPECT_THAT(DescribeLeftovers(), testing::IsEmpty());
}

std::string SystemTest::PathOf(std::string_view file) const {
    return m_home.path() / file;
}

// A file that cannot be read gives an empty string, just as an empty one does.
std::string SystemTest::ReadFile(std::string_view file) const {
    std::error_code error;
    return ReadWholeFile(PathOf(file), error).value_or("");
}

void SystemTest::WriteFile(std::string_view file, std::string_view contents) const {
    ASSERT_FALSE(ReplaceFile(PathOf(file), contents, Durability::Cached));
}
