/*
 * Drives a DataSource over a table in memory and checks its cursor, its updates and the phases
 * that it announces. A Listener connected to it writes every phase down and can refuse one, which
 * is how the tests see the order of nested events. Edits go through ICursorUpdateARow:
 * BeginUpdate, then SetColumn, then Update or a move that saves.
 */
#include "container/data/data_source.h"

#include "tests/support/system_test.h"

namespace {

/// Writes each phase down as "Phase:events/reason", and fails the one that it is told to.
class Listener : public Object<INotifyDBEvents> {
public:
    HRESULT OKToDo(uint32_t events, DBReasons reasons) override { return Hear("OK", events, reasons); }
    HRESULT Cancelled(uint32_t events, DBReasons reasons) override { return Hear("Cancelled", events, reasons); }
    HRESULT SyncBefore(uint32_t events, DBReasons reasons) override { return Hear("Before", events, reasons); }
    HRESULT AboutToDo(uint32_t events, DBReasons reasons) override { return Hear("About", events, reasons); }
    HRESULT FailedToDo(uint32_t events, DBReasons reasons) override { return Hear("Failed", events, reasons); }
    HRESULT SyncAfter(uint32_t events, DBReasons reasons) override { return Hear("After", events, reasons); }
    HRESULT DidEvent(uint32_t events, DBReasons reasons) override { return Hear("Did", events, reasons); }

    std::string heard;
    std::function<HRESULT(std::string_view)> answer = [](std::string_view) { return S_OK; };

private:
    // The phase is written down before the answer is worked out, so events that the answer sets
    // off come after it in the text. Only the first reason is kept.
    HRESULT Hear(const std::string& phase, uint32_t events, DBReasons reasons) {
        heard += phase + ':' + std::to_string(events) + '/' + std::to_string(reasons.front()) + ' ';
        return answer(phase);
    }
};

class Source : public SystemTest {
protected:
    // The table has three rows, the second of them Null. The listener is connected last, so
    // nothing from the making of the source is in its text.
    Source() {
        m_database->Execute("CREATE TABLE t(name TEXT); INSERT INTO t VALUES ('Ann'), (NULL), ('Cyril')");
        m_source = Make<DataSource>(m_database, "t");
        m_connection.Connect(m_source->identity(), INotifyDBEvents::kIid, *m_listener);
    }

    // Hands the text over and clears it, so each check sees only what came since the one before.
    std::string Heard() { return std::exchange(m_listener->heard, {}); }

    DBCOLUMNID FirstColumn() { return ColumnOf(*m_source, 0); }

    // The columns are themselves rows of a cursor. It is read from its start with one fetch for
    // each row, so index 1 takes two fetches and the second leaves its ID in the result.
    static DBCOLUMNID ColumnOf(DataSource& source, int32_t index) {
        Ref<ICursor> columns;
        uint32_t count = 0;
        source.GetColumnsCursor(columns, count);
        const DBCOLUMNBINDING binding{.columnID = COLUMN_COLUMNID, .dwDataType = DBTYPE_COLUMNID};
        columns->SetBindings({&binding, 1}, sizeof(DBCOLUMNID));
        DBCOLUMNID id;
        for (int32_t row = 0; row <= index; ++row) {
            DBFETCHROWS fetch = FetchInto(id);
            columns->GetNextRows(fetch);
        }
        return id;
    }

    std::shared_ptr<Database> m_database = std::make_shared<Database>(":memory:");
    Ref<DataSource> m_source;
    Ref<Listener> m_listener = Make<Listener>();
    // Members are destroyed from the last to the first, so the connection goes while the listener
    // and the source still exist.
    Connection m_connection;
};

TEST_F(Source, AMoveSavesAnEditInsideItsOwnPhases) {
    const auto editor = Query<ICursorUpdateARow>(m_source);
    editor->BeginUpdate(RowAction::Update);
    editor->SetColumn(FirstColumn(), "Anna");
    m_source->GoNext();
    // Here 1/4 is the move and 2/3 the save. The whole save runs between the move's Before and
    // About, so the row is written before the cursor leaves it.
    EXPECT_EQ(Heard(),
              "OK:1/4 Before:1/4 OK:2/3 Before:2/3 About:2/3 After:2/3 Did:2/3 About:1/4 After:1/4 Did:1/4 ");
    EXPECT_EQ(m_database->Prepare("SELECT name FROM t").Run()[0][0], SqlValue{"Anna"});
}

TEST_F(Source, AListenerCanStopAMoveButNotStartAnotherInsideIt) {
    // A refusal in the first phase ends the move with Cancelled, and nobody hears Before or About.
    m_listener->answer = [](std::string_view phase) { return phase == "OK" ? S_FALSE : S_OK; };
    EXPECT_EQ(m_source->Move(DBBMK_END, 0), E_FAIL);
    EXPECT_EQ(Heard(), "OK:1/4 Cancelled:1/4 ");

    // The inner move is turned down with a state error. The listener passes that on as its answer,
    // which makes the outer move fail with the same code and leaves the cursor on the first row.
    m_listener->answer = [&](std::string_view phase) {
        return phase == "Before" ? m_source->Move(DBBMK_END, 0) : S_OK;
    };
    EXPECT_EQ(m_source->Move(DBBMK_END, 0), DB_E_STATEERROR);
    EXPECT_EQ(Heard(), "OK:1/4 Before:1/4 Failed:1/4 ");
    EXPECT_EQ(m_source->RowNumber(), 1U);
}

TEST_F(Source, AListenerThatCannotStandByWhatItGaveIsNamedByItsColumnAndValue) {
    const auto editor = Query<ICursorUpdateARow>(m_source);
    const DBCOLUMNID column = FirstColumn();
    // Having given a text that the column would take, the listener fails the save by itself; without having given
    // anything, it has no value to be named by.
    for (const bool gives : {true, false}) {
        // Before is the last moment at which a control can still put its value into the edit, and
        // failing there stops the save.
        m_listener->answer = [&](std::string_view phase) {
            if (phase == "Before" && gives) editor->SetColumn(column, "02/30");
            return phase == "Before" ? E_FAIL : S_OK;
        };
        editor->BeginUpdate(RowAction::Update);
        EXPECT_EQ(editor->Update(), E_FAIL);
        EXPECT_EQ(
            m_source->Explain(E_FAIL).what(),
            std::string{gives ? "The value \"02/30\" cannot be saved in the column name: its control can make "
                                "no value of it"
                              : "A bound control could not write its field"});
        // The row stays current and keeps its old value, whether or not a text was given.
        EXPECT_EQ(m_source->RowNumber(), 1U);
        EXPECT_EQ(m_database->Prepare("SELECT name FROM t").Run()[0][0], SqlValue{"Ann"});
    }
}

TEST_F(Source, ATableWhoseFirstColumnHoldsRealsTakesWholeNumbersAndNewRows) {
    // The second table has no row ID, so its rows can be found only by their primary key. Both
    // must give the same results.
    for (const char* table : {"CREATE TABLE r(v REAL, n INTEGER)",
                              "CREATE TABLE r(v REAL, n INTEGER, PRIMARY KEY (n)) WITHOUT ROWID"}) {
        m_database->Execute(std::string{"DROP TABLE IF EXISTS r; "} + table + "; INSERT INTO r VALUES (1.5, 1)");
        const Ref<DataSource> source = Make<DataSource>(m_database, "r");
        const auto editor = Query<ICursorUpdateARow>(source);
        EXPECT_EQ(editor->BeginUpdate(RowAction::Update), S_OK);
        EXPECT_EQ(editor->SetColumn(ColumnOf(*source, 0), 12'359), S_OK);
        EXPECT_EQ(editor->Update(), S_OK) << table;
        EXPECT_EQ(editor->BeginUpdate(RowAction::Add), S_OK);
        EXPECT_EQ(editor->SetColumn(ColumnOf(*source, 0), 2), S_OK);
        EXPECT_EQ(editor->SetColumn(ColumnOf(*source, 1), 5), S_OK);
        EXPECT_EQ(editor->Update(), S_OK) << table;
        // The added row becomes the current one, at the end of the cursor, though its value sorts
        // first in the query below.
        EXPECT_EQ(source->RowNumber(), 2U);
        EXPECT_EQ(m_database->Prepare("SELECT v, n FROM r ORDER BY v").Run(),
                  (std::vector<SqlRow>{{2.0, 5}, {12'359.0, 1}}))
            << table;
    }
}

TEST_F(Source, ARequeryReportsColumnsOnlyWhenTheyHaveChanged) {
    m_source->Requery();
    EXPECT_THAT(Heard(), testing::EndsWith("Did:103/33 "));
    m_database->Execute("ALTER TABLE t ADD age INT");
    m_source->Requery();
    // The new column adds bits to the event mask, which was 103 when the columns were the same.
    EXPECT_THAT(Heard(), testing::EndsWith("Did:255/33 "));
}

TEST_F(Source, ACloneFetchesBlocksUnheardAndCutsTheirTexts) {
    Ref<ICursorMove> clone;
    m_source->Clone(clone);
    // Four bytes include the closing NUL, so "Cyril" is cut to "Cyr".
    const DBCOLUMNBINDING binding{.columnID = FirstColumn(), .cbMaxLen = 4};
    // The binding needs room for one pointer, and a row one byte shorter has to be refused.
    EXPECT_EQ(clone->SetBindings({&binding, 1}, sizeof(char*) - 1), DB_E_BADBINDINFO);
    ASSERT_EQ(clone->SetBindings({&binding, 1}, sizeof(char*)), S_OK);

    DBFETCHROWS block{.cRowsRequested = 5, .dwFlags = DBROWFETCH_CALLEEALLOCATES};
    // From the second row on only two of the five rows exist. The call reports the end and still
    // delivers them, the first as a null pointer because its name is Null.
    EXPECT_EQ(clone->Move(DBBMK_BEGINNING, 2, &block), DB_S_ENDOFCURSOR);
    ASSERT_EQ(block.cRowsReturned, 2U);
    EXPECT_EQ(block.Read<const char*>(0), nullptr);
    EXPECT_STREQ(block.Read<const char*>(sizeof(char*)), "Cyr");

    const char* text = nullptr;
    // "Ann" needs four bytes with its NUL.
    std::array<char, 3> tooSmall{};
    DBFETCHROWS one = FetchInto(text, tooSmall);
    EXPECT_EQ(clone->Move(DBBMK_BEGINNING, 1, &one), DB_E_BUFFERTOOSMALL);
    // An offset this large would overflow if it were added to a row number unchecked.
    EXPECT_EQ(clone->Move(DBBMK_END, INT64_MAX), DB_S_ENDOFCURSOR);
    // The clone has a position of its own: the source has not moved and the listener heard
    // nothing.
    EXPECT_EQ(m_source->RowNumber(), 1U);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Source, ABookmarkFollowsItsRow) {
    const Bytes first = m_source->CurrentBookmark();
    m_source->GoLast();
    const Bytes last = m_source->CurrentBookmark();
    m_source->GoFirst();
    m_source->DeleteRow();
    EXPECT_EQ(m_source->Move(last, 0), S_OK);
    // The bookmark was taken when this was the third row. With the first one gone it leads to the
    // same row, which is now the second.
    EXPECT_EQ(m_source->RowNumber(), 2U);
    EXPECT_EQ(m_source->Move(first, 0), DB_E_ROWDELETED);
    EXPECT_EQ(m_source->Move(Bytes{9}, 0), DB_E_BADBOOKMARK);

    // One byte is too small for a row's bookmark. After GoNext from the last row the position is
    // past the end, and that one fits.
    Bytes shortOne;
    EXPECT_EQ(m_source->GetBookmark(COLUMN_BMK, 1, shortOne), DB_E_BUFFERTOOSMALL);
    m_source->GoNext();
    EXPECT_EQ(m_source->GetBookmark(COLUMN_BMK, 1, shortOne), S_OK);
    EXPECT_EQ(shortOne, Bytes{3});
}

}  // namespace
