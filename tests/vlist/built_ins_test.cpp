#include "tests/support/built_ins_test.h"

namespace {

using testing::IsEmpty;

// The list's page has no saved defaults, so its built-in values show only in a new list and a loaded one.
class VListBuiltIns : public BuiltInsTest {};

constexpr std::string_view kProgId = "MXVListLib.MXVList";

TEST_F(VListBuiltIns, AListLoadedFromNothingIsANewOne) {
    EXPECT_THAT(Differences(ReadNew(kProgId), ReadLoadedFromNothing(kProgId)), IsEmpty());
}

}  // namespace
