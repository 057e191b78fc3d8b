/*
 * Tests the history window. It binds to a DrawingSession and shows its history as a slider from 0
 * to the last glob, with ticks at the inner section boundaries and two buttons that step between
 * boundaries. During a drag the thumb snaps to nearby boundaries and the canvas previews, but the
 * history moves only on release. Esc or binding another session cancels a drag. Keys on the slider
 * act at once, other characters are forwarded through characterTyped, and closing hides the window
 * and emits closed.
 */
#include "view/ui/CHistoryWnd.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include "view/SessionFixture.h"
#include "edit/UndoState.h"
#include "view/ui/CHistorySlider.h"
#include "view/ui/SectionIcons.h"

namespace {

// Three strokes of ten globs each: boundaries at 10, 20 and 30.
struct HistoryFixture : SessionFixture
{
    HistoryFixture()
    {
        // Each stroke has ten points and yields ten globs, so the boundaries fall at 10, 20 and
        // 30.
        for (int y : {10, 20, 30})
            Stroke({{10, y}, {11, y}, {12, y}, {13, y}, {14, y}, {15, y}, {16, y}, {17, y}, {18, y}, {19, y}});
        // The window is bound after the strokes; the first test shows it then reads a maximum of
        // 30.
        window.SetSession(session.get());
    }

    int Position() { return session->Canvas().HistoryPosition(); }

    CHistoryWnd window;
};

void Drag(CHistorySlider& slider, std::initializer_list<int> positions)
{
    // With the slider held down, position changes go through the drag path instead of taking
    // effect at once as setValue does.
    slider.setSliderDown(true);
    for (int p : positions)
        slider.setSliderPosition(p);
}

TEST(HistoryWnd, ShowsTheBoundDrawingAndFollowsItsChanges)
{
    HistoryFixture f;
    CHistorySlider& slider = *f.window.Slider();
    EXPECT_TRUE(f.window.isEnabled());
    EXPECT_EQ(f.window.windowTitle(), "Drawing History");
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 30);
    EXPECT_EQ(slider.value(), 30);
    // The last boundary, 30, is the maximum and gets no tick.
    EXPECT_EQ(slider.Ticks(), (std::vector<int>{10, 20}));

    f.Stroke({{50, 50}, {51, 50}});
    EXPECT_EQ(slider.maximum(), 32);
    // A two-glob stroke raises the maximum to 32 and makes 30 an inner tick.
    EXPECT_EQ(slider.Ticks(), (std::vector<int>{10, 20, 30}));

    f.window.SetSession(nullptr);
    EXPECT_FALSE(f.window.isEnabled());
    EXPECT_EQ(slider.maximum(), 0);
    EXPECT_TRUE(slider.Ticks().empty());
    // After unbinding, new strokes no longer reach the slider.
    f.Stroke({{60, 50}}); // no longer listening
    EXPECT_EQ(slider.maximum(), 0);
}

TEST(HistoryWnd, DraggingSnapsToBoundariesAndReleaseMovesTheHistory)
{
    HistoryFixture f;
    CHistorySlider& slider = *f.window.Slider();
    EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
    // Here 17, 14 and 26 each lie at most four from 20, 10 or 30 and snap there. 15 is five from
    // both 10 and 20 and keeps its value, as does 3.
    const std::pair<int, int> snaps[] = {{17, 20}, {14, 10}, {15, 15}, {26, 30}, {3, 3}};
    for (auto [dragged, shown] : snaps) {
        Drag(slider, {dragged});
        EXPECT_EQ(slider.value(), shown) << dragged;
    }
    EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
    EXPECT_EQ(f.Position(), 30) << "nothing moves until the release";
    Drag(slider, {12});
    // Releasing at 12, which snaps to 10, moves both the canvas history and the session's slider
    // to 10.
    slider.setSliderDown(false);
    EXPECT_EQ(f.session->Undo().State(), UndoNothing);
    EXPECT_EQ(f.Position(), 10);
    EXPECT_EQ(f.session->Slider().Position(), 10);
}

TEST(HistoryWnd, EscDuringADragPutsTheThumbBackAndLaterMovesDoNothing)
{
    HistoryFixture f;
    CHistorySlider& slider = *f.window.Slider();
    QWidget elsewhere; // Esc counts wherever the keyboard is
    Drag(slider, {5});
    f.session->Canvas().Paint({});
    // A drag shows a preview on the canvas before anything is committed.
    EXPECT_TRUE(f.session->Canvas().Previewing());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(&elsewhere, &esc);
    EXPECT_FALSE(slider.isSliderDown());
    EXPECT_EQ(slider.value(), 30);
    EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
    f.session->Canvas().Paint({});
    EXPECT_FALSE(f.session->Canvas().Previewing());
    // The button is still held: the thumb no longer follows it, and its release moves nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &release);
    EXPECT_EQ(f.Position(), 30);
    EXPECT_EQ(slider.value(), 30);
}

TEST(HistoryWnd, ADragEndsWhenTheWindowTurnsToAnotherDrawing)
{
    HistoryFixture f;
    Drag(*f.window.Slider(), {5});
    // Binding nothing in mid-drag ends the drag: the preview and scrub stop and the history stays
    // at 30.
    f.window.SetSession(nullptr);
    f.session->Canvas().Paint({});
    EXPECT_FALSE(f.session->Canvas().Previewing());
    EXPECT_EQ(f.Position(), 30);
    EXPECT_FALSE(f.session->Scrub().Active());
}

TEST(HistoryWnd, KeysOnTheSliderTakeEffectAtOnce)
{
    HistoryFixture f;
    f.window.Slider()->setValue(11); // as a page click or arrow key would
    // A setValue of 11 lands on boundary 10 and moves the history at once.
    EXPECT_EQ(f.Position(), 10);
    EXPECT_EQ(f.window.Slider()->value(), 10);
}

TEST(HistoryWnd, SectionButtonsStepBetweenBoundaries)
{
    HistoryFixture f;
    QToolButton* previous = f.window.PreviousButton();
    QToolButton* next = f.window.NextButton();
    EXPECT_EQ(previous->toolTip(), "Previous section");
    EXPECT_EQ(next->toolTip(), "Next section");
    // Previous steps from 30 through 20 and 10 down to 0 and stays there; Next climbs back to 30
    // and stays there.
    const std::pair<QToolButton*, int> steps[] = {
        {previous, 20}, {previous, 10}, {previous, 0}, {previous, 0}, {next, 10}, {next, 20}, {next, 30}, {next, 30},
    };
    for (auto [button, expected] : steps) {
        button->click();
        EXPECT_EQ(f.Position(), expected);
        EXPECT_EQ(f.window.Slider()->value(), expected);
    }
}

TEST(HistoryWnd, WithoutADrawingTheControlsDoNothing)
{
    CHistoryWnd window;
    EXPECT_FALSE(window.isEnabled());
    // Unbound, the controls are disabled, so the click and setValue change nothing and the value
    // stays 0.
    window.NextButton()->click();
    window.Slider()->setValue(5);
    EXPECT_EQ(window.Slider()->value(), 0);
}

TEST(HistoryWnd, ForwardsCharactersAndKeepsArrowKeysForTheSlider)
{
    HistoryFixture f;
    QStringList typed;
    QObject::connect(&f.window, &CHistoryWnd::characterTyped, [&](const QString& text) { typed << text; });
    for (QString text : {"r", "\t", "+"}) {
        // Tab is sent with its own key code, and the others with Key_unknown and only their text.
        QKeyEvent press(QEvent::KeyPress, text == "\t" ? Qt::Key_Tab : Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(f.window.Slider(), &press);
    }
    ASSERT_EQ(typed.size(), 3);
    EXPECT_EQ(typed, (QStringList{"r", "\t", "+"}));
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // PageDown is not forwarded; the slider handles it, moving from 30 to the boundary at 20.
    QCoreApplication::sendEvent(f.window.Slider(), &pageDown);
    EXPECT_EQ(typed.size(), 3);
    EXPECT_EQ(f.Position(), 20);
}

TEST(HistoryWnd, ClosingHidesAndTells)
{
    HistoryFixture f;
    int closed = 0;
    QObject::connect(&f.window, &CHistoryWnd::closed, [&] { ++closed; });
    f.window.show();
    // Closing both hides the window and emits closed exactly once.
    f.window.close();
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(closed, 1);
}

TEST(HistoryWnd, SectionIconsAreMirrorImagesOnWholePixels)
{
    const QImage previous = SectionStepImage(SectionStep::Previous, 1, Qt::black);
    const QImage next = SectionStepImage(SectionStep::Next, 1, Qt::black);
    EXPECT_EQ(previous.mirrored(true, false), next);
    const QImage big = SectionStepImage(SectionStep::Previous, 2, Qt::black);
    // At scale 2 the 12 x 12 icon becomes 24 x 24.
    ASSERT_EQ(big.size(), QSize(24, 24));
    // Each base pixel must become a 2 x 2 block; the top-left and bottom-right pixels of each
    // block are checked.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            for (QPoint d : {QPoint(0, 0), QPoint(1, 1)})
                ASSERT_EQ(big.pixel(2 * x + d.x(), 2 * y + d.y()), previous.pixel(x, y)) << x << "," << y;
    // The top row of the base icon is fully transparent.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(qAlpha(previous.pixel(x, 0)), 0); // a clear margin, nothing smeared
}

} // namespace
