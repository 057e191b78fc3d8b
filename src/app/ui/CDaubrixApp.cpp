/*
 * Runs the program's start-up in a fixed order and takes it down again. The constructor gives
 * every empty startup hook the program's own behaviour, so a caller can replace shape discovery,
 * dialogs, views and the recovery question. Start stops with false if shapes fail, before any
 * settings are read. After that come settings, recovery, the main frame, palettes and drawing
 * commands, the display check, the tip, the recovery offer and the drawing named on the command
 * line. Exit runs once, removes palettes, commands and frame before ending recovery, and writes
 * settings only when they were read and nothing forbade it.
 */
#include "app/ui/CDaubrixApp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "app/CommandLine.h"
#include "app/DaubrixDrawingDocument.h"
#include "app/DrawingModeSettings.h"
#include "app/DrawingRecovery.h"
#include "app/ProgramFolder.h"
#include "app/StartupMessages.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CFewColorsDlg.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/MovieCommands.h"
#include "app/ui/CTipDlg.h"
#include "app/ui/DrawingCommandHomes.h"
#include "app/ui/DrawingWindows.h"
#include "app/ui/PaletteWindows.h"
#include "app/ui/ShellMessageBox.h"
#include "view/ui/CDaubrixView.h"

namespace
{
// Each read and write of the settings builds the store from the same two names, so each one opens
// the same store.
QSettings Store()
{
    return QSettings(QStringLiteral("Zentrik"), QStringLiteral("Daubrix"));
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the settings are fitted to 640x480 instead.
    return screen ? screen->size() : QSize(640, 480);
}

void Show(const UserMessage& message)
{
    // The box has no parent window, because some messages come before the main frame exists.
    ShellMessageBox::Show(nullptr, message);
}

void Fail(const QString& text)
{
    ShellMessageBox::Show(nullptr, {text, MessageIcon::Critical});
}
} // namespace

CDaubrixApp::CDaubrixApp(StartupHooks hooks)
    : m_hooks(std::move(hooks)),
      m_documents([this] {
          // Each document made by the manager shares the one shape table and the low-colour flag.
          return std::make_unique<DaubrixDrawingDocument>(m_shapes, m_lowColor, Show);
      })
{
    // Only hooks left empty get the program's own behaviour; hooks the caller set stay as given.
    if (!m_hooks.discoverShapes) {
        m_hooks.discoverShapes = [this](const QString& folder) {
            return m_shapes.Discover(folder,
                                     [](const QString& text) { Show({text, MessageIcon::None}); });
        };
    }
    if (!m_hooks.prepareShapes)
        m_hooks.prepareShapes = [this] { return m_shapes.PrepareAll(); };
    if (!m_hooks.runModal)
        m_hooks.runModal = [](QDialog& dialog) { return dialog.exec(); };
    m_transfers.clip.SetMessageSink(Show);
    m_transfers.pattern.SetMessageSink(Show);
    if (!m_hooks.askRecovery)
        m_hooks.askRecovery = RecoveryQuestion::Ask;
}

CDaubrixApp::~CDaubrixApp()
{
    Exit();
}

QString CDaubrixApp::ShapeCursorsText()
{
    return QStringLiteral("Error creating shape cursors:\nNot enough Resources.\n\n"
                          "Close one or more programs\nor restart and try again.");
}

// Recovery must start before CreatePalettes, whose long-work callbacks call m_recovery; the frame
// must exist before the dialogs and the recovery offer that use it as parent.
bool CDaubrixApp::Start()
{
    // A seed given on the command line makes the random sequence repeatable.
    if (const auto seed = SeedOption(m_hooks.arguments))
        m_random.Seed(*seed);
    m_programFolder = m_hooks.programFolder.isEmpty()
                          ? ProgramFolder::Locate(QCoreApplication::applicationFilePath())
                          : m_hooks.programFolder;
    // A failure here returns before ReadSettings, so m_settingsRead stays false and Exit writes
    // nothing.
    if (!LoadShapes())
        return false;
    ReadSettings();
    StartRecovery();
    CreateFrame();
    CreatePalettes();
    m_frame->ShowWithShowCommand();
    CheckDisplay();
    OfferTip();
    OfferRecovery();
    OpenCommandLineDrawing();
    return true;
}

bool CDaubrixApp::LoadShapes()
{
    // Zero shapes found (or a negative count) ends start-up with a message.
    if (m_hooks.discoverShapes(m_programFolder) <= 0) {
        Fail(ShapesNotFoundText());
        return false;
    }
    if (!m_hooks.prepareShapes()) {
        Fail(ShapeCursorsText());
        // m_doNotSave also keeps Exit from writing settings.
        m_doNotSave = true;
        return false;
    }
    // m_loading stays true after either failure, so Loading() tells whether the shapes finished
    // loading.
    m_loading = false;
    return true;
}

void CDaubrixApp::ReadSettings()
{
    QSettings store = Store();
    m_settings.Read(store, ScreenSize());
    m_documents.Recent().Read(store);
    // From here on Exit may write the settings back.
    m_settingsRead = true;
    ModesFromSettings(m_settings, m_modes, m_drift);
    // Each of the three channels starts its automatic change from the current shape's colour and
    // the shared random generator.
    for (AutoChannel channel : {AutoChannel::Hue, AutoChannel::Saturation, AutoChannel::Value})
        m_drift.StartAutoChange(channel, m_shapes.Current().Color(), m_random);
}

void CDaubrixApp::CreateFrame()
{
    FrameContext context{m_settings, m_documents, m_lastNewDrawing, m_programFolder, {}, {}, {}, {}};
    // A caller's own view maker takes precedence over MakeDrawingView; the remaining empty members
    // are left for the frame to fill.
    context.makeView = m_hooks.makeView;
    if (!context.makeView)
        context.makeView = [this](DocumentManager::Drawing& drawing) { return MakeDrawingView(drawing); };
    context.runModal = m_hooks.runModal;
    m_frame = std::make_unique<CMainFrame>(std::move(context));
    // The main-window values in the settings are adjusted against the screen size before
    // ApplyPlacement reads them.
    m_settings.KeepMainWindowOnScreen(ScreenSize());
    m_frame->ApplyPlacement();
}

void CDaubrixApp::CheckDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only a display of 8 bits per pixel or fewer gets the warning, and only then is m_lowColor
    // set, which the background command later queries.
    if (!screen || screen->depth() > 8)
        return;
    CFewColorsDlg dialog(m_frame.get());
    m_hooks.runModal(dialog);
    m_lowColor = true;
}

void CDaubrixApp::OfferTip()
{
    QSettings store = Store();
    if (!CTipDlg::ShowAtStartUp(store))
        return;
    // The folder is joined straight to the file name, so it is expected to end with a separator.
    CTipDlg dialog(m_programFolder + QStringLiteral("tips.txt"), store, m_frame.get());
    m_hooks.runModal(dialog);
}

void CDaubrixApp::OpenCommandLineDrawing()
{
    const QString path = DrawingToOpen(m_hooks.arguments);
    if (!path.isEmpty())
        m_frame->Drawings().OpenDrawing(path);
}

// ---- autosave and recovery ----

void CDaubrixApp::StartRecovery()
{
    const qint64 interval = AutoSaveIntervalMs(m_hooks.arguments, m_settings.AutoSaveMinutes);
    const QString folder = m_hooks.recoveryFolder.isEmpty() ? RecoveryStore::DefaultFolder()
                                                            : m_hooks.recoveryFolder;
    m_recovery = std::make_unique<DrawingRecovery>(m_documents, folder, interval);
    // A drawing counts as having a press held only if its window exists and hosts a CDaubrixView
    // whose strokes report it; no frame, no window or another view type counts as not held.
    m_recovery->SetStrokeCheck([this](const DocumentManager::Drawing& drawing) {
        CChildFrame* child = m_frame ? m_frame->Drawings().ChildOf(drawing) : nullptr;
        auto* view = child ? qobject_cast<CDaubrixView*>(child->widget()) : nullptr;
        return view && view->Session().Strokes().PressHeld();
    });
    // Write failures are reported in the status text, and only once the frame exists.
    m_recovery->SetTroubleReport([this](const QString& folder) {
        if (m_frame)
            m_frame->SetStatusText(QStringLiteral("Recovery copies cannot be written in %1.").arg(folder));
    });
}

void CDaubrixApp::OfferRecovery()
{
    const std::vector<RecoveryCopy> copies = m_recovery->LeftOver();
    if (copies.empty())
        return;
    // The question gets the number of copies left over.
    switch (m_hooks.askRecovery(m_frame.get(), int(copies.size()))) {
    case RecoveryQuestion::Answer::Recover: {
        std::vector<DrawingRecovery::Reopened> reopened;
        for (const RecoveryCopy& copy : copies) {
            // Each copy reopens under its original path and title; a copy that fails to open
            // (null) is left out of the list handed to Recovered.
            DocumentManager::Drawing* drawing = m_frame->Drawings().OpenRecovered(
                copy.copyPath, copy.note.originalPath, copy.note.title, [&] { return m_recovery->SetAside(copy); });
            if (drawing)
                reopened.push_back({drawing, copy.copyPath});
        }
        m_recovery->Recovered(reopened);
        break;
    }
    case RecoveryQuestion::Answer::Discard: m_recovery->Discard(); break;
    case RecoveryQuestion::Answer::Later: m_recovery->KeepForLater(); break;
    }
}

void CDaubrixApp::Exit()
{
    // Exit may be called directly and again from the destructor; only the first call does
    // anything.
    if (m_exited)
        return;
    m_exited = true;
    if (m_frame)
        m_frame->Palettes().RecordPlacements();
    // Palette windows go before the frame they belong to.
    m_palettes.reset();
    // The drawing commands listen to the workspace, which signals while the frame goes.
    m_drawingCommands.reset();
    m_frame.reset();
    // Recovery ends only after the frame and its drawing windows are gone.
    if (m_recovery)
        m_recovery->EndCleanly();
    if (m_doNotSave || !m_settingsRead)
        return;
    QSettings store = Store();
    // Modes and colour drift are copied into the settings just before they are written.
    ModesToSettings(m_modes, m_drift, m_settings);
    m_settings.Write(store);
    m_documents.Recent().Write(store);
}

DrawingTools CDaubrixApp::Tools()
{
    // Each tools set made with drawing commands clears the one-shot modes and waiting colour-key
    // repaints and carries the active-view link; without them those three stay null.
    if (m_drawingCommands) {
        m_oneShot = OneShotModes{};
        m_colorKeys = ColorKeyRepaints{};
        return DrawingTools{m_shapes, m_modes, m_drift, m_random, &m_drawingCommands->ViewLink(), &m_oneShot,
                            &m_transfers, &m_colorKeys, &m_keyframes};
    }
    return DrawingTools{m_shapes, m_modes, m_drift, m_random, nullptr, nullptr, &m_transfers, nullptr, &m_keyframes};
}

void CDaubrixApp::CreatePalettes()
{
    if (m_hooks.makeView)
        return; // tests that bring their own views bring no palettes either
    m_drawingCommands = std::make_unique<DrawingCommandHomes>(
        *m_frame, DrawingTools{m_shapes, m_modes, m_drift, m_random, nullptr, &m_oneShot, &m_transfers});
    ActiveViewLink& link = m_drawingCommands->ViewLink();
    m_palettes = std::make_unique<PaletteWindows>(m_shapes, &link, m_random, m_programFolder, m_frame.get());
    // Palette windows need the link and the link needs their palette, so the palette is set after
    // both exist.
    link.SetPalette(&m_palettes->Palette());
    m_drawingCommands->Background().SetLowColorQuery([this] { return m_lowColor; });
    m_drawingCommands->Background().SetPictureChooser(m_hooks.choosePicture);
    m_drawingCommands->Import().SetPictureChooser(m_hooks.choosePicture);
    m_drawingCommands->ImageSave().SetFileChooser(m_hooks.chooseImageFile);
    // Import and movie work tell recovery before long operations; m_recovery exists because Start
    // runs StartRecovery first.
    m_drawingCommands->Import().SetBeforeLongWork([this] { m_recovery->BeforeLongWork(); });
    m_frame->Movies().SetBeforeLongWork([this] { m_recovery->BeforeLongWork(); });
    m_palettes->RegisterWith(*m_frame);
}

FrameContext::ViewParts CDaubrixApp::MakeDrawingView(DocumentManager::Drawing& drawing)
{
    DrawingDocument& document = *drawing.document;
    auto* view = new CDaubrixView(document.Doc(), Tools());
    // The document holds the view's background store only while the view lives; the destroyed
    // connection below sets it back to null.
    document.SetViewHost(&view->BackgroundStore());
    // Without drawing commands the view joins neither the history link nor the context menu.
    if (m_drawingCommands) {
        m_drawingCommands->HistoryLink().AdoptView(view);
        m_drawingCommands->ContextMenu().AdoptView(view);
    }
    QObject::connect(view, &QObject::destroyed, [&document] { document.SetViewHost(nullptr); });
    if (m_frame)
        QObject::connect(view, &CDaubrixView::PaletteCycleWanted, m_frame.get(), &CMainFrame::CycleScreenMode);
    QObject::connect(view, &CDaubrixView::DrawingChanged, [this, &drawing](bool modifies) {
        // unique_ptr::reset empties m_frame before deleting the frame, so signals that arrive
        // while the frame goes are ignored here.
        if (!m_frame)
            return;
        // Every change refreshes the commands, but only a modifying change marks the drawing
        // modified.
        if (modifies)
            m_frame->Drawings().SetModified(drawing, true);
        m_frame->Commands().UpdateAll(); // Cut, Copy, Undo … follow the drawing at once
    });
    // The one view object is both the hosted widget and the drawing view port.
    return {view, view};
}
