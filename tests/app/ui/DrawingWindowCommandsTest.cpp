/*
 * Starts the whole program per test and drives one drawing window's commands through their
 * actions, as a user's clicks and keys would. ModalDriver answers the dialogs a command opens with
 * exec() from a polling timer, while Hooks() stands in for the file choosers and catches the
 * Drawing Info text. The tests share the `chosenPicture` field: the choosePicture hook reads it on
 * every call, so each test sets it before Run. Message boxes land in the fixture's `messages`,
 * which tests clear before the step they check.
 */
#include <deque>
#include <map>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "FailingFileCalls.h"
#include "AppFixture.h"
#include "../../MouseStroke.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CDrawingInfoDlg.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/DrawingWindows.h"
#include "imaging/JpegFile.h"
#include "model/CDaubrixDoc.h"
#include "imaging/ui/CLoadBackgroundDlg.h"
#include "edit/PaletteLink.h"
#include "app/ui/UndoMenuText.h"
#include "edit/UndoLevel.h"
#include "view/ui/CDaubrixView.h"

namespace
{
// Answers the dialogs a command opens with exec(), one action per dialog, in order.
class ModalDriver
{
public:
    // Answers are used front to back, one per new modal widget. The timer starts at once and fires
    // inside the command's own exec() loop, so the driver must be built before Run and outlive the
    // dialogs it answers.
    explicit ModalDriver(std::deque<std::function<void(QWidget*)>> answers)
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerTopDialog(); });
        m_timer.start();
    }
    // True once every answer is used. A driver with no answers is done from the start, which is
    // how a run that opens no dialog is checked.
    bool Done() const { return m_answers.empty(); }

private:
    // Does nothing when no modal widget is up, when the top one was already answered but has not
    // closed by the next tick, or when the answers are used up. A dialog beyond the list is left
    // alone.
    void AnswerTopDialog()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || top == m_answered || m_answers.empty())
            return;
        m_answered = top;
        // The answer is taken off the queue before it runs. If it opens a nested modal dialog, the
        // next tick inside that dialog's loop already sees the following answer.
        auto answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(top);
    }

    std::deque<std::function<void(QWidget*)>> m_answers;
    QTimer m_timer;
    // Guarded: the next dialog may be built where the last one stood.
    QPointer<QWidget> m_answered;
};

// Largest difference of the three colour channels; alpha is ignored. For example, (200, 40, 40)
// against (196, 45, 40) gives max(4, 5, 0) = 5. Callers compare this with a small bound to allow
// for JPEG loss.
int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

class DrawingWindowCommandsTest : public AppFixture
{
protected:
    // Each test builds its app from these hooks, so all of them share the fixture's program folder
    // and the fields below.
    CDaubrixApp::StartupHooks Hooks()
    {
        CDaubrixApp::StartupHooks hooks;
        hooks.programFolder = programFolder;
        // Reads the field when the file dialog would open, not when the hooks are built, so a test
        // can change the choice between runs.
        hooks.choosePicture = [this](QWidget*) { return chosenPicture; };
        // Every dialog shown through this hook is answered with Rejected and never shown. For the
        // Drawing Info dialog, the text of its last non-empty label is split into lines and kept
        // in `infoLines`.
        hooks.runModal = [this](QDialog& dialog) {
            if (qobject_cast<CDrawingInfoDlg*>(&dialog)) {
                for (QLabel* label : dialog.findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        infoLines = label->text().split(u'\n');
            }
            return int(QDialog::Rejected);
        };
        return hooks;
    }

    QString chosenPicture; // empty: the user cancels the file dialog
    // Overwritten on each Drawing Info run; it keeps the previous run's lines if the dialog had no
    // non-empty label.
    QStringList infoLines;
};

// Picks the sizing option whose radio text equals `button` exactly, then accepts. A widget that is
// no QDialog is left open.
void ChooseSizing(QWidget* dialog, const QString& button)
{
    EXPECT_NE(qobject_cast<CLoadBackgroundDlg*>(dialog), nullptr); // closed all the same: no hang
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (radio->text() == button)
            radio->setChecked(true);
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->accept();
}

} // namespace

// The Image menu's commands in a real drawing window: the dialogs, the picture on the
// canvas, the check mark, the saved file and Remove.
TEST_F(DrawingWindowCommandsTest, LoadBackgroundShowsThePictureAndTheSavedFileKeepsIt)
{
    // A 100 x 50 red picture goes into a 200 x 100 drawing. Centred at normal size it spans (50,
    // 25) to (150, 75), so (100, 50) falls on the picture and (5, 5) on the paper.
    const QString picture = workDir.filePath("picture.jpg");
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(WriteJpegFile(picture, 90, red).ok());
    const QString saved = workDir.filePath("with-background.dbr");
    // Kept outside the inner block so the reopened file can be compared with what the first app
    // showed.
    QRgb shownCentre = 0;
    {
        // The inner block ends this app before the saved file is opened, so the second app gets
        // the picture only from the file.
        CDaubrixApp app(Hooks());
        ASSERT_TRUE(app.Start());
        DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(200, 100));
        CDaubrixView* view = ActiveView(app);
        ASSERT_NE(view, nullptr);
        const QRgb paper = view->Session().Canvas().DrawingImage().pixel(5, 5);
        // Remove background is disabled while the drawing has no background picture.
        EXPECT_FALSE(Enabled(app, CommandId::RemoveBackground));

        // Set before Run because the command asks the choosePicture hook for its file.
        chosenPicture = picture;
        ModalDriver driver({[](QWidget* w) { ChooseSizing(w, "Normal"); }});
        Run(app, CommandId::LoadBackground);
        EXPECT_TRUE(driver.Done());

        const QImage& image = view->Session().Canvas().DrawingImage();
        shownCentre = image.pixel(100, 50);
        // Allows for JPEG loss at quality 90; the fill colour is (200, 40, 40).
        EXPECT_LE(Distance(shownCentre, qRgb(200, 40, 40)), 8);
        EXPECT_EQ(image.pixel(5, 5), paper); // a normal-sized picture sits in the middle
        EXPECT_TRUE(view->Session().Doc().HasBackgroundImage());
        EXPECT_TRUE(drawing->modified);
        app.Frame()->Commands().UpdateAll();
        // Load Background shows a check mark while a background picture is loaded.
        EXPECT_TRUE(app.Frame()->Commands().Action(CommandId::LoadBackground)->isChecked());
        EXPECT_TRUE(Enabled(app, CommandId::RemoveBackground));
        ASSERT_TRUE(app.Documents().Save(*drawing, saved).ok());
    }

    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().OpenDrawing(saved);
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    // What was shown before saving is what the file gives back.
    EXPECT_EQ(view->Session().Canvas().DrawingImage().pixel(100, 50), shownCentre);

    Run(app, CommandId::RemoveBackground);
    EXPECT_FALSE(view->Session().Doc().HasBackgroundImage());
    // With the picture removed, the centre shows the same paper as the corner.
    EXPECT_EQ(view->Session().Canvas().DrawingImage().pixel(100, 50),
              view->Session().Canvas().DrawingImage().pixel(5, 5));
    EXPECT_FALSE(Enabled(app, CommandId::RemoveBackground));
}

TEST_F(DrawingWindowCommandsTest, CancellingEitherDialogLeavesTheDrawingAsItWas)
{
    const QString picture = workDir.filePath("picture.jpg");
    QImage blue(60, 40, QImage::Format_RGB32);
    blue.fill(qRgb(20, 40, 220));
    ASSERT_TRUE(WriteJpegFile(picture, 90, blue).ok());
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(120, 80));
    CDaubrixView* view = ActiveView(app);
    const QImage before = view->Session().Canvas().DrawingImage();

    // Case one is an empty path, which cancels the file dialog, so no answers are needed. Case two
    // picks the picture and then rejects the sizing dialog.
    const struct
    {
        QString picture;
        std::deque<std::function<void(QWidget*)>> answers;
    } cases[] = {
        {QString(), {}},
        {picture, {[](QWidget* w) { static_cast<QDialog*>(w)->reject(); }}},
    };
    // Both cases run on the same app and compare against the same `before` image, so a change left
    // by the first case would fail the second.
    for (const auto& c : cases) {
        chosenPicture = c.picture;
        ModalDriver driver(c.answers);
        Run(app, CommandId::LoadBackground);
        EXPECT_TRUE(driver.Done());
        EXPECT_FALSE(view->Session().Doc().HasBackgroundImage());
        EXPECT_EQ(view->Session().Canvas().DrawingImage(), before);
        EXPECT_FALSE(drawing->modified);
    }
}

// Image > Import in a real drawing window: the dialog, the globs as one section, Undo, Esc.
namespace
{
// Left half (x below 30) red, right half blue. The path is returned so the result can be assigned
// straight to `chosenPicture`.
QString TwoColourPicture(const QString& path)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(230, 30, 30));
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x)
            picture.setPixel(x, y, qRgb(30, 30, 230));
    EXPECT_TRUE(WriteJpegFile(path, 95, picture).ok());
    return path;
}

// Selects the radio buttons whose text is "Keep" and "Ordered", then accepts.
void AcceptImport(QWidget* dialog)
{
    EXPECT_EQ(dialog->windowTitle(), "Import Image");
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (radio->text() == "Keep" || radio->text() == "Ordered")
            radio->setChecked(true);
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->accept();
}
} // namespace

TEST_F(DrawingWindowCommandsTest, ImportAddsThePictureAsOneSectionThatUndoTakesBack)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(60, 40));
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    DrawingSession& s = view->Session();
    // Read before the import so the message pane's text can be checked for being restored
    // afterwards.
    const QString status = app.Frame()->StatusText();

    chosenPicture = TwoColourPicture(workDir.filePath("two.jpg"));
    ModalDriver driver({AcceptImport});
    Run(app, CommandId::ImportImage);
    EXPECT_TRUE(driver.Done());

    // More than 10 globs, all shown, forming one section that ends exactly at the last glob.
    const int count = s.Doc().Records().GlobCount();
    EXPECT_GT(count, 10);
    EXPECT_EQ(s.Canvas().HistoryPosition(), count);
    EXPECT_EQ(s.Doc().Records().CurrentSections().count, 1);
    EXPECT_TRUE(s.Doc().Records().IsSectionBoundary(count));
    EXPECT_GE(s.Doc().Records().ColorChangeCount(), 2) << "red and blue halves";
    EXPECT_TRUE(drawing->modified);
    EXPECT_EQ(app.Frame()->StatusText(), status) << "the message pane gets its own text back";
    // Grid order: each row starts in the red half and ends in the blue one.
    const HsvColor first = s.Doc().Records().GetColorChange(0)->Color();
    // Red's hue wraps around 0, so both ends of the hue circle count as red.
    EXPECT_TRUE(first.hue < 10 || first.hue > 350) << first.hue;
    bool blue = false;
    // Starts from 1 because change 0 was already checked to be red; any later change near hue 240
    // is the blue half.
    for (int i = 1; i < s.Doc().Records().ColorChangeCount(); ++i)
        blue = blue || std::abs(s.Doc().Records().GetColorChange(i)->Color().hue - 240) < 10;
    EXPECT_TRUE(blue);
    EXPECT_NE(s.Canvas().DrawingImage(), QImage(s.Canvas().UndoImage())) << "nothing was drawn";

    // Undo hides the whole section at once, taking the history to 0 while the globs stay recorded.
    // The second Undo brings the position back to the full count.
    Run(app, CommandId::Undo);
    EXPECT_EQ(s.Canvas().HistoryPosition(), 0);
    EXPECT_EQ(s.Doc().Records().GlobCount(), count) << "the import stays as the redo tail";
    Run(app, CommandId::Undo);
    EXPECT_EQ(s.Canvas().HistoryPosition(), count);
}

TEST_F(DrawingWindowCommandsTest, EscDuringImportAsksAndEitherStopsOrGoesOn)
{
    // Ok on the prompt stops the import and leaves no globs. Cancel lets it go on, so globs are
    // added.
    struct Case { ShellMessageBox::Answer answer; bool added; };
    for (const Case& c : {Case{ShellMessageBox::Answer::Ok, false},
                          Case{ShellMessageBox::Answer::Cancel, true}}) {
        // A fresh app per case, so the glob count starts at 0 and the `added` check sees only this
        // import.
        CDaubrixApp app(Hooks());
        ASSERT_TRUE(app.Start());
        CDaubrixView* view = AddDrawing(app, QSize(60, 40));
        ASSERT_NE(view, nullptr);
        // Cleared after Start so only the prompt raised during the import is counted.
        messages.clear();
        answer = c.answer;
        chosenPicture = TwoColourPicture(workDir.filePath("two.jpg"));
        // Esc arrives while the picture is sampled: the first check finds it.
        ModalDriver driver({[view](QWidget* dialog) {
            // Queued before the dialog is accepted, so the key press is posted only once the event
            // loop turns again after the dialog closes. By then the import is sampling the
            // picture.
            QTimer::singleShot(0, view, [view] {
                QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape,
                                                                Qt::NoModifier));
            });
            AcceptImport(dialog);
        }});
        Run(app, CommandId::ImportImage);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front().text, "Cancel Image Import?");
        EXPECT_EQ(messages.size(), 1u) << "no glob was left hidden, so no more to say";
        EXPECT_EQ(view->Session().Doc().Records().GlobCount() > 0, c.added);
        // Whichever way the prompt is answered, the history position matches the recorded globs,
        // so nothing stays hidden.
        EXPECT_EQ(view->Session().Canvas().HistoryPosition(), view->Session().Doc().Records().GlobCount());
    }
}

// Colors > Background Color puts the Colors window's colour under the whole drawing, outside
// undo, and the picture is drawn again on it.
TEST_F(DrawingWindowCommandsTest, BackgroundColorRedrawsOnTheNewPaperWithoutUndo)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(120, 80));
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    DrawingSession& s = view->Session();
    // A stroke from (30, 30) to (70, 40); the corner pixel (2, 2) stays plain paper.
    s.Strokes().Press({30, 30}, {});
    s.Strokes().Move({70, 40}, {});
    s.Strokes().Release();
    view->Refresh();
    const int undoState = s.Undo().State();
    ASSERT_NE(s.Tools().palettes, nullptr);
    // Hue 120 at full saturation and value is pure green, (0, 255, 0).
    s.Tools().palettes->SetColorsWindowColor(HsvColor{120, 255, 255});

    Run(app, CommandId::BackgroundColor);
    view->Refresh();
    EXPECT_EQ(s.Doc().BackgroundColor(), MakeRgb(0, 255, 0));
    // The OR forces the alpha byte to opaque so only the colour channels are compared.
    EXPECT_EQ(s.Canvas().DrawingImage().pixel(2, 2) | 0xFF000000u, qRgb(0, 255, 0));
    // Both images are converted to RGB32 so a format difference alone cannot fail the comparison.
    EXPECT_EQ(s.Canvas().DrawingImage().convertToFormat(QImage::Format_RGB32),
              s.Canvas().RenderAll().convertToFormat(QImage::Format_RGB32))
        << "the globs are drawn again on the new paper";
    EXPECT_EQ(s.Undo().State(), undoState) << "not recorded for undo";
    EXPECT_TRUE(drawing->modified);
}

// The window's own menu: the commands in order, enabled as in the menus, never a glob.
namespace
{
// What the context menu showed: whether it opened, each non-separator item's text, and the texts
// of the disabled ones.
struct ShownMenu
{
    bool shown = false;
    QStringList texts;
    QStringList disabled;
};

// Right-clicks the view; `act` gets the open menu (or never runs when none opened).
ShownMenu RightClick(CDaubrixView& view, std::function<void(QMenu&)> act)
{
    ShownMenu seen;
    // Queued before the event is sent, so it fires once the event loop turns while the menu is
    // open. It captures `seen` by reference, so it must run before this function returns. With no
    // popup up it records nothing.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen.shown = true;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            seen.texts << a->text();
            if (!a->isEnabled())
                seen.disabled << a->text();
        }
        act(*menu);
    });
    // The menu is asked for at viewport point (20, 20), with the matching global position.
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    QApplication::processEvents();
    return seen;
}
} // namespace

TEST_F(DrawingWindowCommandsTest, TheViewsMenuListsItsCommandsAndRunsThem)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(120, 80));
    ASSERT_NE(view, nullptr);
    DrawingSession& s = view->Session();

    // Texts include their shortcut after a tab. On an empty drawing, Clear and Remove background
    // are disabled.
    const ShownMenu empty = RightClick(*view, [](QMenu& m) { m.close(); });
    ASSERT_TRUE(empty.shown);
    EXPECT_EQ(empty.texts, (QStringList{"&Save Image", "&Regenerate\tCtrl+R", "&Clear\tCtrl+W",
                                        "&Background Color", "&Load background", "R&emove background"}));
    EXPECT_EQ(empty.disabled, (QStringList{"&Clear\tCtrl+W", "R&emove background"}));
    EXPECT_EQ(s.Doc().Records().GlobCount(), 0) << "closing the menu drew nothing";

    s.Tools().palettes->SetColorsWindowColor(HsvColor{240, 255, 255});
    // Hue 240 gives blue, (0, 0, 255), if the menu item really runs the command.
    RightClick(*view, [](QMenu& m) {
        for (QAction* a : m.actions())
            if (a->text() == "&Background Color")
                a->trigger();
        m.close();
    });
    EXPECT_EQ(s.Doc().BackgroundColor(), MakeRgb(0, 0, 255)) << "the menu ran the command";

    // With Move Center on, the right button only ends the mode.
    Run(app, CommandId::MoveCenter);
    ASSERT_TRUE(s.Tools().oneShot->moveCentre);
    EXPECT_FALSE(RightClick(*view, [](QMenu& m) { m.close(); }).shown);
    EXPECT_FALSE(s.Tools().oneShot->moveCentre);
}

// Image > Save writes what the window shows: the globs up to the history position.
TEST_F(DrawingWindowCommandsTest, SaveImageWritesTheShownPicture)
{
    CDaubrixApp::StartupHooks hooks = Hooks();
    QString target;
    // Captures `target` by reference, so each reassignment below changes the file the next Save
    // Image writes.
    hooks.chooseImageFile = [&target](QWidget*) { return target; };
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(120, 80));
    ASSERT_NE(view, nullptr);
    DrawingSession& s = view->Session();
    s.Strokes().Press({20, 20}, {});
    s.Strokes().Move({60, 40}, {});
    s.Strokes().Release();
    s.Strokes().Press({90, 60}, {});
    s.Strokes().Release();
    // Undo hides the second stroke, a single press at (90, 60); the saved picture must leave it
    // out too.
    Run(app, CommandId::Undo); // the second stroke is hidden: the picture leaves it out
    view->Refresh();
    const QImage shown = s.Canvas().DrawingImage().convertToFormat(QImage::Format_RGB32);

    target = workDir.filePath("shown.png");
    Run(app, CommandId::SaveImage);
    // PNG is lossless, so the file must equal the shown picture exactly.
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), shown);

    target = workDir.filePath("shown.jpg");
    // A .jpg target opens a "JPEG settings" dialog; rejecting it must write no file.
    ModalDriver cancelled({[](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "JPEG settings");
        qobject_cast<QDialog*>(d)->reject();
    }});
    Run(app, CommandId::SaveImage);
    EXPECT_TRUE(cancelled.Done());
    EXPECT_FALSE(QFile::exists(target)) << "Cancel in the JPEG settings writes nothing";

    // The slider set to 100 and then accepted. The later channel check allows up to 40 for JPEG
    // loss even at that setting.
    ModalDriver best({[](QWidget* d) {
        d->findChild<QSlider*>()->setValue(100);
        qobject_cast<QDialog*>(d)->accept();
    }});
    Run(app, CommandId::SaveImage);
    EXPECT_TRUE(best.Done());
    QImage jpeg;
    ASSERT_TRUE(ReadJpegFile(target, jpeg).ok());
    ASSERT_EQ(jpeg.size(), shown.size());
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            worst = std::max(worst, Distance(jpeg.pixel(x, y), shown.pixel(x, y)));
    EXPECT_LE(worst, 40) << "quality 100 stays close to the picture";

    messages.clear();
    target = workDir.filePath("shown.gif");
    // A .gif target leaves no file and raises exactly one message.
    Run(app, CommandId::SaveImage);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DrawingWindowCommandsTest, AnUnreadablePictureToImportChangesNothing)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(60, 40));
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    // A short file that is no valid picture. The import must fail before adding any glob or
    // marking the drawing modified.
    chosenPicture = workDir.filePath("broken.jpg");
    QFile broken(chosenPicture);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8 not really a picture");
    broken.close();
    ModalDriver driver({AcceptImport});
    Run(app, CommandId::ImportImage);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "error reading file.");
    EXPECT_EQ(view->Session().Doc().Records().GlobCount(), 0);
    EXPECT_FALSE(drawing->modified);
}

TEST_F(DrawingWindowCommandsTest, DrawingInfoCountsHiddenGlobsAndAPendingClear)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(view, nullptr);
    // A mouse drag through three points on the viewport records the globs counted below.
    Stroke(view->viewport(), {{20, 30}, {40, 30}, {60, 30}});
    const int globs = view->Session().Doc().Records().GlobCount();
    ASSERT_GT(globs, 0);

    Run(app, CommandId::DrawingInfo);
    EXPECT_EQ(infoLines.value(0), QString("%1 globs").arg(globs));
    EXPECT_EQ(infoLines.value(2), QString("Image size is 200 x 100"));

    // Moving the slider to 0 hides every glob, so the hidden count equals the total; "%1" fills
    // both places with the same number.
    view->Session().History().ReleaseSlider(0);
    Run(app, CommandId::DrawingInfo);
    EXPECT_EQ(infoLines.value(0), QString("%1 globs  (%1 hidden)").arg(globs));
    EXPECT_EQ(infoLines.value(1), QString("1 colors  (some hidden)"));

    // The slider goes back to show all globs, then Clear is left pending: the info then counts 0
    // globs and 0 colors. Only the first two lines are compared.
    view->Session().History().ReleaseSlider(globs);
    view->Session().History().Clear();
    Run(app, CommandId::DrawingInfo);
    EXPECT_EQ(infoLines.mid(0, 2), QStringList({"0 globs", "0 colors"}));
}

// Every key reaches one command: a key shared by two enabled actions runs neither.
TEST_F(DrawingWindowCommandsTest, EveryKeyRunsOneCommandAndModeCommandsNeedADrawing)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    // With no drawing open, these mode commands are disabled.
    for (CommandId id : {CommandId::Lines, CommandId::Jitter, CommandId::Skipping, CommandId::PolarMirror,
                   CommandId::MirrorBoth, CommandId::MoveCenter, CommandId::AutoChangeHue})
        EXPECT_FALSE(Enabled(app, id)) << static_cast<int>(id);
    app.Frame()->Drawings().AddDrawing(QSize(200, 100));
    ASSERT_NE(ActiveView(app), nullptr);
    CommandActions& commands = app.Frame()->Commands();
    commands.UpdateAll();
    // Key text to the commands whose actions carry that key. `tableKeys` holds the same, built
    // from the table's primary and alternate key columns.
    std::map<QString, std::vector<CommandId>> keys;
    std::map<QString, std::vector<CommandId>> tableKeys;
    for (const CommandInfo& info : CommandTable::Commands()) {
        QAction* action = commands.Action(info.id);
        for (const QKeySequence& key : action->shortcuts())
            if (!key.isEmpty())
                keys[key.toString()].push_back(info.id);
        // The table writes each key once, in its shortcut columns; the menu text has none.
        EXPECT_FALSE(QString::fromUtf8(info.text).contains(u'\t')) << info.text;
        // The action's first shortcut must be the table's primary key.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(info.shortcut))) << info.text;
        // An empty C string marks a column with no key.
        for (const char* key : {info.shortcut, info.altShortcut})
            if (*key)
                tableKeys[QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::PortableText)]
                    .push_back(info.id);
    }
    // A key bound to two commands would be ambiguous to the widget, so each key must belong to
    // exactly one action.
    for (const auto& [key, ids] : keys)
        EXPECT_EQ(ids.size(), 1u) << key.toStdString() << " runs " << ids.size() << " commands";
    // No two rows, and no row's two keys, share a key sequence.
    for (const auto& [key, ids] : tableKeys)
        EXPECT_EQ(ids.size(), 1u) << key.toStdString() << " is written " << ids.size() << " times";
    EXPECT_EQ(keys["Ctrl+S"], std::vector<CommandId>{CommandId::FileSave});
    // Undo also answers Alt+Backspace, so it is reached through a second shortcut.
    EXPECT_EQ(keys["Alt+Backspace"], std::vector<CommandId>{CommandId::Undo});
    // Undo's changing label shows the key of the table's Undo row.
    EXPECT_EQ(UndoMenuText(UndoLevel{}).section(u'\t', 1),
              QKeySequence(QString::fromLatin1(CommandTable::Find(CommandId::Undo)->shortcut))
                  .toString(QKeySequence::PortableText));

    // The View menu carries the symmetry commands and Clear as well.
    QStringList view;
    // Collects the items of the menu-bar menu titled "&View".
    for (QAction* menu : app.Frame()->menuBar()->actions())
        if (menu->text() == "&View")
            for (QAction* item : menu->menu()->actions())
                view.append(item->text());
    for (const char* item : {"Mirror &Horizontal", "&Polar Mirror", "&Move Center", "R&eset Center", "&Clear"})
        EXPECT_TRUE(view.contains(item)) << item;
}

// Every row of the command table has one home: exactly one registration, with exactly one
// handler and one update function. No row is exempt: the recent files' placeholder
// (CommandId::RecentFile) is a menu marker, not a row, and the commands still to come have
// no row yet.
TEST_F(DrawingWindowCommandsTest, EveryCommandHasOneHandlerAndOneUpdate)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    const CommandRegistry& registry = app.Frame()->Commands().Registry();
    // Every table row must be registered exactly once, with both a run function and an update
    // function set.
    for (const CommandInfo& info : CommandTable::Commands()) {
        const CommandRegistry::Entry* entry = registry.Find(info.id);
        ASSERT_NE(entry, nullptr) << info.tooltip << " has no home";
        EXPECT_EQ(entry->registrations, 1) << info.tooltip;
        EXPECT_TRUE(entry->run) << info.tooltip;
        EXPECT_TRUE(entry->update) << info.tooltip;
    }
    // RecentFile has no row in the table.
    EXPECT_EQ(CommandTable::Find(CommandId::RecentFile), nullptr);
}

// The history slider follows a drawing window only when it takes the focus from another
// drawing window: the focus coming back from a palette keeps a pending Clear's empty range.
TEST_F(DrawingWindowCommandsTest, FocusBackFromAPaletteKeepsAPendingClear)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(view, nullptr);
    Stroke(view->viewport(), {{20, 30}, {40, 30}});
    Stroke(view->viewport(), {{20, 60}, {40, 60}});
    DrawingSession& session = view->Session();
    // Leaves a Clear pending, with the slider's range empty.
    session.History().Clear();
    const auto focus = [](QWidget* w, QEvent::Type type) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w, &event);
    };
    // Focus goes out and comes back to the same view, as after a palette. The pending Clear's
    // empty range 0..0 must survive it.
    focus(view, QEvent::FocusOut);
    focus(view, QEvent::FocusIn);
    EXPECT_EQ(session.Slider().Minimum(), 0);
    EXPECT_EQ(session.Slider().Maximum(), 0);

    CDaubrixView* other = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(other, view);
    // The first view loses focus before the other view gains it, so the slider must take the other
    // drawing's full range.
    focus(view, QEvent::FocusOut);
    Stroke(other->viewport(), {{20, 30}, {40, 30}});
    other->Session().Slider().SetRange(0, 0); // as if the slider had shown some other drawing
    focus(other, QEvent::FocusIn);
    EXPECT_EQ(other->Session().Slider().Maximum(), other->Session().Doc().Records().GlobCount());
}

TEST_F(DrawingWindowCommandsTest, MoveCenterPutsThePointerOnTheCentre)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(view, nullptr);
    // Moving the pointer away first means a pass cannot come from the pointer already being at the
    // centre.
    QCursor::setPos(0, 0);
    Run(app, CommandId::MoveCenter);
    const QPoint centre = view->Session().Centre();
    // The drawing's centre maps through the view to viewport coordinates, then to the screen.
    EXPECT_EQ(QCursor::pos(), view->viewport()->mapToGlobal(view->ToWindow(centre)));
}

// A drawing whose stored picture cannot be read opens without a background and says why.
TEST_F(DrawingWindowCommandsTest, ACorruptStoredBackgroundIsReportedAndDropped)
{
    const QString picture = workDir.filePath("picture.jpg");
    QImage green(80, 60, QImage::Format_RGB32);
    green.fill(qRgb(30, 160, 30));
    ASSERT_TRUE(WriteJpegFile(picture, 90, green).ok());
    const QString saved = workDir.filePath("corrupt.dbr");
    {
        CDaubrixApp app(Hooks());
        ASSERT_TRUE(app.Start());
        DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(200, 100));
        ASSERT_NE(ActiveView(app), nullptr);
        chosenPicture = picture;
        ModalDriver driver({[](QWidget* w) { ChooseSizing(w, "Normal"); }});
        Run(app, CommandId::LoadBackground);
        ASSERT_TRUE(app.Documents().Save(*drawing, saved).ok());
    }
    // The file is opened for reading and writing, so overwriting in place from offset 0 with a
    // same-length array leaves its size unchanged.
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype jpeg = bytes.indexOf(QByteArray("\xFF\xD8\xFF", 3));
    // Greater than 0: the sequence is sought inside the saved file, after its leading bytes, not
    // at its very start.
    ASSERT_GT(jpeg, 0);
    bytes[jpeg] = 0; // no longer a JPEG stream, same length
    file.seek(0);
    file.write(bytes);
    file.close();

    messages.clear();
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().OpenDrawing(saved);
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    // Opening reports exactly one box, titled "JPEG Library Error", and the drawing opens without
    // the background.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QString("JPEG Library Error"));
    EXPECT_FALSE(messages[0].text.isEmpty());
    EXPECT_FALSE(view->Session().Doc().HasBackgroundImage());
    app.Frame()->Commands().UpdateAll();
    EXPECT_FALSE(app.Frame()->Commands().Action(CommandId::LoadBackground)->isChecked());
}

// An unreadable picture: the reader's own message where it has one, then "error reading file.".
TEST_F(DrawingWindowCommandsTest, AnUnreadablePictureSaysErrorReadingFile)
{
    const QString badBmp = workDir.filePath("bad.bmp");
    const QString badJpeg = workDir.filePath("bad.jpg");
    // The files are written inside the loop, and each QFile closes when its iteration ends, so the
    // contents are on disk before the app reads them.
    for (const auto& [path, bytes] : {std::pair{badBmp, QByteArray("BM not a bitmap")},
                                      std::pair{badJpeg, QByteArray("\xFF\xD8\xFF\xE0 cut", 8)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().AddDrawing(QSize(200, 100));
    ASSERT_NE(ActiveView(app), nullptr);
    const struct
    {
        QString picture;
        // The number of message boxes expected. The JPEG case adds the library's own box before
        // the common "error reading file.".
        size_t boxes;
    } cases[] = {{badBmp, 1}, {badJpeg, 2}};
    for (const auto& c : cases) {
        messages.clear();
        chosenPicture = c.picture;
        Run(app, CommandId::LoadBackground);
        ASSERT_EQ(messages.size(), c.boxes) << c.picture.toStdString();
        EXPECT_EQ(messages.back().text, QString("error reading file."));
        EXPECT_EQ(messages.back().icon, MessageIcon::Critical);
        if (c.boxes == 2) {
            EXPECT_EQ(messages.front().title, QString("JPEG Library Error"));
            EXPECT_FALSE(messages.front().text.isEmpty());
        }
    }
}

// Image > Save onto an existing picture, with a disk that fails at any step: the old
// picture stays byte for byte and the program says so once.
TEST_F(DrawingWindowCommandsTest, SaveImageOnAFailingDiskKeepsTheOldPictureAndSaysSo)
{
    CDaubrixApp::StartupHooks hooks = Hooks();
    const QString target = workDir.filePath("shown.png");
    hooks.chooseImageFile = [&target](QWidget*) { return target; };
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().AddDrawing(QSize(120, 80));
    ASSERT_NE(ActiveView(app), nullptr);
    // The first save of the blank drawing writes the picture that every faulty save below must
    // leave untouched.
    Run(app, CommandId::SaveImage);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // A glob is added, so every later save has a different picture to write over the old one.
    ActiveView(app)->Session().Strokes().Press({20, 20}, {});
    ActiveView(app)->Session().Strokes().Release();
    for (const DiskFault fault : kEveryDiskFault) {
        SCOPED_TRACE(DiskFaultName(fault));
        messages.clear();
        {
            // The block confines `disk` to the one Save. SCOPED_TRACE names the fault in any
            // failure.
            const FailingDisk disk(fault, old.size());
            Run(app, CommandId::SaveImage);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString("Error writing file"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Byte-for-byte equal to the first save, for every fault.
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }
}

// A picture with clear parts: Import sees the drawing's paper through them, as the globs
// will lie on it; Load background sees white, as the stored JPEG has no clear parts.
TEST_F(DrawingWindowCommandsTest, ClearPartsOfAPictureShowThePaperOrWhite)
{
    const QString picture = workDir.filePath("half-clear.png");
    // Left half opaque red, right half fully transparent; PNG keeps the alpha.
    QImage half(60, 40, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            half.setPixel(x, y, qRgba(230, 30, 30, 255));
    ASSERT_TRUE(half.save(picture, "PNG"));
    chosenPicture = picture;
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());

    CDaubrixView* imported = AddDrawing(app, QSize(60, 40));
    ASSERT_NE(imported, nullptr);
    // Green paper (30, 200, 30), so globs sampled through the clear half come out near hue 120.
    imported->Session().Doc().SetBackgroundColor(MakeRgb(30, 200, 30));
    {
        ModalDriver driver({AcceptImport});
        Run(app, CommandId::ImportImage);
        EXPECT_TRUE(driver.Done());
    }
    const ColorChangeList& changes = imported->Session().Doc().Records().ColorChanges();
    bool red = false, green = false;
    for (const CColorChange& c : changes.Items()) {
        red = red || c.hue < 10 || c.hue > 350;
        green = green || std::abs(c.hue - 120) < 10;
    }
    EXPECT_TRUE(red && green) << "globs of the picture and of the paper showing through it";

    // A second window, which becomes the active one, so Load Background applies to it.
    // `chosenPicture` still names the half-clear PNG.
    CDaubrixView* background = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background, imported);
    {
        ModalDriver driver({[](QWidget* w) { ChooseSizing(w, "Normal"); }});
        Run(app, CommandId::LoadBackground);
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_TRUE(background->Session().Doc().HasBackgroundImage());
    // The 60 x 40 picture lies centred, from (70, 30).
    const QImage& shown = background->Session().Canvas().DrawingImage();
    // (80, 50) falls in the red half; (120, 50) falls in the clear half, which must show white
    // within 4.
    EXPECT_LE(Distance(shown.pixel(70 + 10, 30 + 20), qRgb(230, 30, 30)), 8);
    EXPECT_LE(Distance(shown.pixel(70 + 50, 30 + 20), qRgb(255, 255, 255)), 4);
    // Outside the 60 x 40 picture, at (5, 5), the pixel must be opaque black.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 0)) << "the paper around the picture";
}
