/*
 * Counts the calls that a combo box makes to its data source when it is bound in design mode and
 * again at run time. Advise and Unadvise show how many connections were made and ended, and Clone
 * how often the list was filled.
 */
#include "tests/support/container_test.h"
#include "tests/support/failing_source.h"

namespace {

using BoundSite = ContainerTest;

TEST_F(BoundSite, AnnouncesASourceAtRunTimeWithoutASecondFill) {
    Check(R"(
        database ":memory:"
        sql "CREATE TABLE t(name); INSERT INTO t VALUES ('Ann'), ('Bob');"
        source s "t"
        new list MXCOMB16.MXComboBoxCtrl.1 10 10 100 100
    )");
    const FailingSource source{container(), "s"};
    source.BindTo("list", "ListDataSource");
    EXPECT_EQ(source.CountOf("Advise"), 1);
    EXPECT_EQ(source.CountOf("Clone"), 1);

    // The write connects, and so does the announcement; one connection remains.
    Run("mode run");
    source.BindTo("list", "ListDataSource");
    EXPECT_EQ(source.CountOf("Advise"), 3);
    EXPECT_EQ(source.CountOf("Unadvise"), 2);
    // Two connections were made since the first binding, but only one more fill.
    EXPECT_EQ(source.CountOf("Clone"), 2);
    // The list follows the deletion, so the connection that remains is a live one.
    EXPECT_EQ(Run("cursor s delete\nget list.ListCount"), "1\n");

    Run("set list.ListDataSource nothing");
    // As many ended as were made: none is left.
    EXPECT_EQ(source.CountOf("Unadvise"), 3);
}

}  // namespace
