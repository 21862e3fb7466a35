/*
 * Binds a virtual list to a table of 1000 rows and checks what it shows and how often it moves the
 * source's cursor. Most tests go through scripts; FailingSource stands in between where calls must
 * be counted or made to fail. The last part tests CountCursorRows alone, against a cursor whose
 * answers each case makes up.
 */
#include "platform/ole/data_binding.h"
#include "tests/support/container_test.h"
#include "tests/support/failing_source.h"
#include "vlist/row_reader.h"

namespace {

class BoundVirtualList : public ContainerTest {
protected:
    BoundVirtualList() {
        // The recursive query starts at 0 and stops after 1000 rows, so row n holds the id n and
        // the name `pn`, and the last row is 999.
        Check(R"script(
            database ":memory:"
            sql "create table parts (id integer, name text)"
            sql "with n(i) as (select 0 union select i + 1 from n limit 1000) insert into parts select i, 'p' || i from n"
            source parts "parts"
            mode run)script");
        AddList();
    }

    void AddList() { Run("new list MXVListLib.MXVList 10 10 200 100"); }
};

TEST_F(BoundVirtualList, APageCostsOneMoveAtMost) {
    const FailingSource source{container(), "parts"};
    source.BindTo("list", "ListDataSource");
    // Each step starts from the rows that the earlier ones left behind, so the order matters. A
    // top of 92 needs no move and 93 needs one; going back from 500 to 499 costs one as well, and
    // 2000 lies past the last row.
    const std::pair<const char*, int> steps[]{{"92", 0}, {"93", 1}, {"500", 1}, {"499", 1}, {"2000", 1}, {"0", 0}};
    for (const auto& [top, moves] : steps) {
        // Work left over from the step before must be done first, or its moves would count for
        // this one.
        container().RunUntilIdle();
        const int before = source.CountOf("Move");
        Run(std::string{"set list.TopIndex "} + top);
        EXPECT_EQ(source.CountOf("Move") - before, moves) << top;
    }
    EXPECT_EQ(Run("get list.List(999)"), "\"999\\tp999\"\n");
}

TEST_F(BoundVirtualList, ASourceMayComeBeforeTheWindow) {
    // Closing takes the window away, so the source is set while there is none, and activation has
    // to bring the rows in.
    ControlNamed<IOleObject>("list")->Close();
    Run("set list.ListDataSource parts");
    ControlNamed<IOleObject>("list")->DoVerb(OLEIVERB_INPLACEACTIVATE);
    EXPECT_EQ(Run("get list.List(1)"), "\"1\\tp1\"\n");
}

TEST_F(BoundVirtualList, StopsListeningWhenTheContainerTakesTheSourceAway) {
    Run("set list.ListDataSource parts");
    bool ownTransfer = true;
    EXPECT_EQ(ControlNamed<IBoundObject>("list")->OnSourceChanged(1, false, ownTransfer), S_OK);
    EXPECT_FALSE(ownTransfer);
    // The row is deleted through the source's own cursor. A list that still listened would count
    // 999.
    EXPECT_EQ(Run("cursor parts delete\nget list.ListCount"), "1000\n");
}

TEST_F(BoundVirtualList, AFailedCallGivesAtWorstAnEmptyRow) {
    for (int nth = 1;; ++nth) {
        const FailingSource source{container(), "parts", nth};
        source.BindTo("list", "ListDataSource");
        // Row 301 may come whole, empty, or with just one of its two columns, but not with the
        // text of another row.
        EXPECT_THAT(Run("set list.TopIndex 300\ncursor parts requery\nget list.List(301)"),
                    testing::AnyOf("\"301\\tp301\"\n", "\"\"\n", "\"301\"\n", "\"p301\"\n"))
            << source.failedMethod();
        Run("remove list");
        // The first round whose numbered call does not come has gone through without a failure, so
        // the loop ends there. Otherwise the next round needs a new list, as this one has been
        // removed.
        if (!source.hasFailed()) break;
        AddList();
    }
}

/// A cursor that can only count, in the given way.
class CountingCursor : public Object<ICursorScroll> {
public:
    using Count = void (*)(uint64_t& count, uint32_t& fullyPopulated);

    explicit CountingCursor(Count count) : m_count(count) {}

    HRESULT GetColumnsCursor(Ref<ICursor>&, uint32_t&) override { return E_FAIL; }
    HRESULT SetBindings(std::span<const DBCOLUMNBINDING>, size_t) override { return E_FAIL; }
    HRESULT GetNextRows(DBFETCHROWS&) override { return E_FAIL; }
    HRESULT Move(Bookmark, int64_t, DBFETCHROWS*) override { return S_OK; }
    HRESULT GetBookmark(const DBCOLUMNID&, size_t, Bytes&) override { return E_FAIL; }
    // The clone is the cursor itself, so it counts in the same given way.
    HRESULT Clone(Ref<ICursorMove>& clone) override {
        clone = this;
        return S_OK;
    }
    HRESULT GetApproximateCount(uint64_t& count, uint32_t& fullyPopulated) override {
        m_count(count, fullyPopulated);
        return S_OK;
    }

private:
    Count m_count;
};

TEST(CursorRowCount, NeitherWrapsNorComesFromWhatWasNotWritten) {
    const auto counted = [](CountingCursor::Count count) {
        return CountCursorRows(*Make<CountingCursor>(count), 7);
    };
    EXPECT_EQ(counted([](uint64_t&, uint32_t&) {}), std::nullopt);
    EXPECT_EQ(counted([](uint64_t&, uint32_t& fullyPopulated) { fullyPopulated = 1; }), 7);
    // The count is 4294967301, whose lower 32 bits are just 5. It must be held at the largest
    // int32_t instead of being cut to those bits.
    EXPECT_EQ(counted([](uint64_t& count, uint32_t&) { count = 0x1'00000005; }), INT32_MAX);
}

}  // namespace
