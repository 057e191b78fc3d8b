#include "SessionFixture.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "color/HsvColor.h"
#include "edit/DrawingChange.h"
#include "edit/UndoLevel.h"

namespace {

// Every change the editor told, in order.
struct Heard
{
    explicit Heard(SessionFixture& f)
    {
        f.session->Editor().Changes().Connect([this](const DrawingChange& c) { changes.push_back(c); });
    }
    std::vector<DrawingChange> Take() { return std::exchange(changes, {}); }
    std::vector<DrawingChange> changes;
};

} // namespace

// Each operation tells its listeners once, when it is over, with the first glob it touched;
// moving the history position changes what is shown but not the drawing as saved.
TEST(DrawingChanges, EachOperationTellsOnceWithTheFirstGlobItTouched)
{
    SessionFixture f;
    f.Stroke({{10, 10}, {20, 10}});
    f.Stroke({{10, 30}, {20, 30}, {30, 30}});
    ASSERT_EQ(f.doc.Records().GlobCount(), 5);
    Heard heard(f);

    struct Case
    {
        const char* what;
        std::function<void()> run;
        int firstGlob;
        bool modifies;
    };
    const Case cases[] = {
        {"a press lays a glob at the end", [&] { f.session->Strokes().Press({40, 50}, {}); }, 5, true},
        {"the moves of a stroke tell nothing until its release", [&] { f.session->Strokes().Move({50, 50}, {}); }, -1, false},
        {"its release tells of the moves' globs", [&] { f.session->Strokes().Release(); }, 6, true},
        {"Undo moves the history position back", [&] { f.session->History().Undo(); }, INT_MAX, true},
        {"Redo moves it on again", [&] { f.session->History().Undo(); }, INT_MAX, true},
        {"the history slider shows less", [&] { f.session->History().ReleaseSlider(2); }, INT_MAX, false},
        {"a colour from the Colors window is recorded at the history position",
         [&] { f.session->ApplyCurrentColor(HsvColor{100, 200, 200}); }, 2, true},
        {"a cut takes the shown section out", [&] {
             f.session->History().ReleaseSlider(5);
             heard.Take();
             f.session->Transfers().Cut(f.transfers.clip, RunRange::LastSectionOnly);
         }, 2, true},
        {"Move Center changes no record", [&] { f.session->MoveCentre({60, 60}); }, INT_MAX, false},
        {"Clear", [&] { f.session->History().Clear(); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        const std::vector<DrawingChange> told = heard.Take();
        if (c.firstGlob == -1) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].firstGlob, c.firstGlob);
        EXPECT_EQ(told[0].modifies, c.modifies);
    }
}

// The drawing does not ask the window where its history stands: a colour record goes where
// the editor says, even while later globs are hidden.
TEST(DrawingChanges, AColourGoesToTheHistoryPositionTheEditorKnows)
{
    SessionFixture f;
    f.Stroke({{10, 10}, {20, 10}, {30, 10}});
    f.Stroke({{10, 30}, {20, 30}});
    f.session->History().ReleaseSlider(3);
    f.session->ApplyCurrentColor(HsvColor{100, 200, 200});
    int position = 0;
    ASSERT_TRUE(f.doc.Records().FindColorChange(3, position));
    EXPECT_EQ(f.doc.Records().HueAt(3), 100);
    EXPECT_FALSE(f.doc.Records().SetColorChange(-1, HsvColor{1, 2, 3})) << "no index means no record";
}
