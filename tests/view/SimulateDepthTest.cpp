/*
 * Tests depth simulation on a session holding three strokes. Shading must change the recorded
 * colour changes and move the picture away from the unshaded one, while the incrementally painted
 * image still equals a full replay. When only the last section is shaded, records before that
 * section must survive unchanged. Undo must restore the original records and picture exactly, and
 * redo must bring the shading back. A second test checks that an empty last section makes
 * SimulateDepth refuse, leaving the records and undo state alone, while shading the whole drawing
 * still succeeds.
 */
#include "SessionFixture.h"

#include <gtest/gtest.h>

#include "edit/DepthSimulation.h"
#include "edit/UndoState.h"

namespace {

// Only the light and entire-drawing flags are set; every other field keeps its default.
DepthSettings Depth(bool light, bool entire)
{
    DepthSettings s;
    s.light = light;
    s.entireDrawing = entire;
    return s;
}

// Three strokes of 30 globs each, the last in the second shape.
void DrawThreeStrokes(SessionFixture& f)
{
    for (int stroke = 0; stroke < 3; ++stroke) {
        // Strokes 0 and 1 use the first shape and stroke 2 the second.
        f.shapes.SetCurrentIndex(stroke == 2 ? 1 : 0);
        // The red component is 0, 40 and 80 for the three strokes, so each stroke's colour
        // differs.
        f.shapes.Current().SetColor({std::int16_t(40 * stroke), 200, 200});
        // The strokes run along rows y = 20, 45 and 70.
        f.session->Strokes().Press({10, 20 + 25 * stroke}, {});
        // x runs from 15 to 155 in steps of 5, which gives 29 moves after the press.
        for (int x = 15; x < 160; x += 5)
            f.session->Strokes().Move({x, 20 + 25 * stroke}, {});
        f.session->Strokes().Release();
        f.Canvas().Paint({});
    }
}

TEST(SimulateDepth, UndoAndRedoSwapTheColoursBackAndThePictureMatchesAFullReplay)
{
    // All four light and entire combinations are tried, each on a fresh fixture, so no state
    // carries from one case to the next.
    for (const bool light : {true, false}) {
        for (const bool entire : {true, false}) {
            SessionFixture f;
            DrawThreeStrokes(f);
            const std::vector<CColorChange> before = f.doc.Records().ColorChanges().Items();
            const QImage picture = f.Canvas().DrawingImage();

            ASSERT_TRUE(f.session->SimulateDepth(Depth(light, entire)));
            f.Canvas().Paint({});
            EXPECT_EQ(f.session->Undo().State(), UndoDepth);
            const std::vector<CColorChange> shaded = f.doc.Records().ColorChanges().Items();
            EXPECT_NE(shaded, before);
            // Comparing the painted image with RenderAll checks that incremental painting matches
            // a full replay of the records.
            EXPECT_EQ(f.Canvas().DrawingImage(), f.Canvas().RenderAll());
            EXPECT_NE(f.Canvas().DrawingImage(), picture);
            if (!entire) {
                // The section start is taken at the current history position; records whose
                // globIndex lies below it belong to earlier sections.
                const int start = f.doc.Records().SectionStart(f.Canvas().HistoryPosition());
                for (const CColorChange& c : before) {
                    if (c.globIndex < start) {
                        EXPECT_NE(std::find(shaded.begin(), shaded.end(), c), shaded.end())
                            << "records before the last section stay";
                    }
                }
            }

            // The first undo takes back the shading and leaves the state at RedoDepth.
            f.session->History().Undo();
            f.Canvas().Paint({});
            EXPECT_EQ(f.session->Undo().State(), RedoDepth);
            EXPECT_EQ(f.doc.Records().ColorChanges().Items(), before);
            EXPECT_EQ(f.Canvas().DrawingImage(), picture);

            // With the state at RedoDepth, the same call reapplies the shading, so one command
            // toggles between the two pictures.
            f.session->History().Undo();
            f.Canvas().Paint({});
            EXPECT_EQ(f.session->Undo().State(), UndoDepth);
            EXPECT_EQ(f.doc.Records().ColorChanges().Items(), shaded);
            EXPECT_EQ(f.Canvas().DrawingImage(), f.Canvas().RenderAll());
        }
    }
}

TEST(SimulateDepth, AnEmptyLastSectionLeavesTheDrawingAndItsUndoAlone)
{
    SessionFixture f;
    // Eleven strokes: the first boundary becomes the section base, where the slider starts.
    for (int stroke = 0; stroke < 11; ++stroke)
        f.Stroke({{10 + 15 * stroke, 50}});
    const int base = f.doc.Records().CurrentSections().base;
    ASSERT_GT(base, 0);
    // ReleaseSlider moves the history position to the section base.
    f.session->History().ReleaseSlider(base);
    f.Canvas().Paint({});
    ASSERT_EQ(f.Canvas().HistoryPosition(), base);
    ASSERT_EQ(f.doc.Records().SectionStart(base), base) << "the last section is empty here";
    const int state = f.session->Undo().State();
    const std::vector<CColorChange> before = f.doc.Records().ColorChanges().Items();
    EXPECT_FALSE(f.session->SimulateDepth(Depth(true, false)));
    EXPECT_EQ(f.doc.Records().ColorChanges().Items(), before);
    EXPECT_EQ(f.session->Undo().State(), state);
    // Whole-drawing shading does not depend on the last section, so it still finds globs to
    // change.
    EXPECT_TRUE(f.session->SimulateDepth(Depth(true, true))) << "the whole drawing still has globs";
}

} // namespace
