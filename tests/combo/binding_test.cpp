/*
 * Binds a combo box to a cursor over a small table and checks the items it copies, through
 * failures, odd objects and a reset. FailingSource stands between the two: it counts the calls
 * made to the source and can make the nth one fail. The list holds copies, so deleting a row from
 * the source shows whether a connection still lives.
 */
#include "tests/combo/combo_test.h"
#include "tests/support/failing_source.h"

namespace {

using testing::AnyOf;

class ComboBinding : public ComboTest {
protected:
    ComboBinding() {
        Run(R"x(
            database ":memory:"
            sql "CREATE TABLE words (word TEXT)"
            sql "INSERT INTO words VALUES ('a'), ('b')"
            source words "words"
            set c.Style 1
            set c.Height 80
            mode run)x");
    }

    std::string Contents() { return GetProperty(*ControlNamed("c"), "Contents").As<std::string>(); }
};

TEST_F(ComboBinding, AFailureOfAnyCallLeavesTheOldItemsOrTheFirstNewOnesAndRedrawOn) {
    // Each round fails one call later than the last, until a binding ends before its nth call and
    // nothing has failed. The calls need not be counted beforehand.
    for (int nth = 1;; ++nth) {
        Run("set c.ListDataSource nothing\n set c.Contents \"old\"");
        const FailingSource source{container(), "words", nth};
        source.BindTo("c", "ListDataSource");
        if (!source.hasFailed()) break;
        SCOPED_TRACE(source.failedMethod());
        EXPECT_THAT(Contents(), AnyOf("old\r\n", "a\r\n", "a\r\nb\r\n"));
        // The same pixel must turn from white to the selection's colour, which it could not do if
        // redrawing had been left off.
        EXPECT_EQ(Run("pixel c 100 27\n set c.ListIndex 0\n pixel c 100 27"), "#FFFFFF\n#000080\n");
    }
    // The last round ran without a failure, so both rows must be there.
    EXPECT_EQ(Contents(), "a\r\nb\r\n");
}

TEST_F(ComboBinding, MovesOnceForEachRow) {
    // The numbers 3 to 500 make 498 rows, and with "a" and "b" the table has 500.
    Run(R"x(sql "WITH RECURSIVE n(i) AS (SELECT 3 UNION SELECT i + 1 FROM n WHERE i < 500) INSERT INTO words SELECT i FROM n"
        cursor words requery)x");
    const FailingSource source{container(), "words"};
    source.BindTo("c", "ListDataSource");
    EXPECT_EQ(Run("get c.ListCount"), "500\n");
    // One Move for each row and one more that finds the end.
    EXPECT_EQ(source.CountOf("Move"), 501);
}

TEST_F(ComboBinding, AnObjectThatIsNoCursorEndsTheOldConnectionAndFillsNothing) {
    Run("set c.ListDataSource words");
    const Variant font = GetProperty(*ControlNamed("c"), "Font");
    // A font is an object but no cursor. The property keeps it, while the rows already copied stay
    // in the list.
    PutProperty(*ControlNamed("c"), "ListDataSource", font);
    Run("cursor words delete");
    EXPECT_EQ(GetProperty(*ControlNamed("c"), "ListDataSource"), font);
    EXPECT_EQ(Contents(), "a\r\nb\r\n");
}

TEST_F(ComboBinding, AResetLetsGoOfTheSource) {
    Run("set c.ListDataSource words");
    ControlNamed<IPersistStorage>("c")->InitNew();
    // The row is deleted after the reset, and the count stays at 2 because nobody is listening any
    // more.
    EXPECT_EQ(Run("cursor words delete\n get c.ListDataSource\n get c.ListCount"), "nothing\n2\n");
}

}  // namespace
