/*
 * Provides Create movie for the active drawing. OnCreateMovie refreshes the view and gets an
 * output through AskOutput, which loops over the dialog and any replace question. It then builds a
 * writer for the chosen kind and runs RecordMovie up to the history position. While that runs,
 * StatusDuringMovie holds the status bar and EscapeCheck polls Esc. The settings and the last
 * output are kept in members, so the next dialog starts from them.
 */
#include "app/ui/MovieCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "app/CommandTable.h"
#include "app/ImageErrorMessages.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/DrawingWindows.h"
#include "app/ui/EscapeCheck.h"
#include "app/ui/ShellMessageBox.h"
#include "imaging/MovieOutput.h"
#include "imaging/PngSequenceWriter.h"
#include "model/CDaubrixDoc.h"
#include "view/MovieRecorder.h"
#include "edit/StatusSink.h"
#include "view/ui/CDaubrixView.h"
#include "view/ui/CMovieDlg.h"

using enum CommandId;

namespace
{
const QString kMaking = QStringLiteral("Creating movie.    Press ESC to cancel...");
const QString kQuestion = QStringLiteral("Cancel the movie?");
const char* const kNoOutput = "Choose where the movie goes.";
const QString kWritten = QStringLiteral("Movie written: %1");
const QString kReplaceFile = QStringLiteral("%1 already exists.\nDo you want to replace it?");
const QString kReplaceFrames = QStringLiteral("%1 already holds the pictures of a movie.\nDo you want to replace them?");

bool AskWithDialog(QWidget* parent, QSize drawing, MovieSettings& settings, QString& output)
{
    // Settings and output are written back only on OK; a cancel leaves both as they were.
    CMovieDlg dialog(settings, output, drawing, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.Settings();
    output = dialog.Output();
    return true;
}

MovieKind KindOfChosen(const QString& output)
{
    // The dialog's list chose the kind: whatever is not a video is a folder of pictures.
    return MovieKindOf(output).value_or(MovieKind::PngSequence);
}

// The question before a movie replaces what an earlier one left; empty when nothing would be.
QString ReplaceQuestion(const QString& output)
{
    // For example, an existing /films/sea.mp4 gives "sea.mp4 already exists…". A picture folder
    // asks only when it already holds frames.
    const QFileInfo file(output);
    if (KindOfChosen(output) == MovieKind::PngSequence)
        return PngSequenceWriter::FramesIn(output).isEmpty() ? QString() : kReplaceFrames.arg(file.fileName());
    return file.exists() ? kReplaceFile.arg(file.fileName()) : QString();
}

CDaubrixView* ViewOf(DrawingWindows& drawings, DocumentManager::Drawing* drawing)
{
    // Null when there is no active drawing, no child window for it, or a child whose widget is not
    // a CDaubrixView.
    CChildFrame* child = drawing ? drawings.ChildOf(*drawing) : nullptr;
    return child ? qobject_cast<CDaubrixView*>(child->widget()) : nullptr;
}

// The status bar tells of the movie while it is made and gets its own text back after.
class StatusDuringMovie
{
public:
    // Destroyed when OnCreateMovie's inner block ends, before the outcome is handled, so a Done
    // message is not overwritten by the restored text.
    explicit StatusDuringMovie(StatusSink& status) : m_status(status), m_saved(status.StatusText())
    {
        m_status.SetWaitCursor(true);
        m_status.SetStatusText(kMaking);
    }
    ~StatusDuringMovie()
    {
        m_status.SetProgressText(QStringLiteral(" "));
        m_status.SetStatusText(m_saved);
        m_status.SetWaitCursor(false);
    }
    StatusDuringMovie(const StatusDuringMovie&) = delete;
    StatusDuringMovie& operator=(const StatusDuringMovie&) = delete;

private:
    StatusSink& m_status;
    QString m_saved;
};
} // namespace

MovieCommands::MovieCommands(CommandRegistry& registry, DrawingWindows& drawings, QWidget& dialogParent,
                             StatusSink& status)
    : m_drawings(drawings), m_dialogParent(dialogParent), m_status(status), m_ask(AskWithDialog)
{
    registry.Add(CreateMovie, [this] { OnCreateMovie(); }, [this](QAction& action) {
        // Enabled only while the active drawing is shown in a drawing view.
        action.setEnabled(ViewOf(m_drawings, m_drawings.ActiveDrawing()) != nullptr);
    });
}

void MovieCommands::SetSettingsAsker(SettingsAsker asker)
{
    m_ask = asker ? std::move(asker) : SettingsAsker(AskWithDialog);
}

QString MovieCommands::SuggestedOutput() const
{
    // The last chosen output is offered again.
    if (!m_output.isEmpty())
        return m_output;
    const DocumentManager::Drawing* drawing = m_drawings.ActiveDrawing();
    if (!drawing)
        return {};
    if (drawing->path.isEmpty())
        return QDir::home().filePath(drawing->title + QStringLiteral(".mp4"));
    const QFileInfo file(drawing->path);
    // A saved drawing is suggested beside its file: /art/sea.v2.dbx gives /art/sea.v2.mp4, since
    // completeBaseName drops only the last suffix.
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".mp4"));
}

void MovieCommands::OnCreateMovie()
{
    CDaubrixView* view = ViewOf(m_drawings, m_drawings.ActiveDrawing());
    if (!view)
        return;
    // Refreshed first, so the canvas size and history position read below are current.
    view->Refresh();
    const DrawingCanvas& canvas = view->Session().Canvas();
    const QString output = AskOutput(canvas.Size());
    if (output.isEmpty())
        return;
    // Kept before recording, so even a failed or stopped movie is offered again next time.
    m_output = output;
    if (m_beforeLongWork)
        m_beforeLongWork();
    const MovieSource source{view->Session().Doc(), canvas, view->Session().Tools().shapes,
                             canvas.HistoryPosition()};
    const std::unique_ptr<MovieWriter> writer = MakeMovieWriter(output, KindOfChosen(output), PaperOf(source));
    MovieResult made;
    {
        StatusDuringMovie shown(m_status);
        EscapeCheck escape(&m_dialogParent, kQuestion, &m_status);
        // Returning false once Esc is confirmed tells RecordMovie to stop.
        made = RecordMovie(source, m_settings, *writer, [&](int percent) {
            m_status.SetProgressText(QString::asprintf("%2d%%", percent));
            return !escape.Cancelled();
        });
    }
    // Failed shows the error, and Done puts the file name in the status bar. Any other outcome,
    // such as a stop, says nothing.
    if (made.outcome == MovieOutcome::Failed)
        ShellMessageBox::Show(&m_dialogParent, ImageErrorMessage(made.status));
    else if (made.outcome == MovieOutcome::Done)
        m_status.SetStatusText(kWritten.arg(QFileInfo(output).fileName()));
}

QString MovieCommands::AskOutput(QSize drawing)
{
    QString output = SuggestedOutput();
    // No keeps nothing of the earlier movie from being replaced: the dialog opens again.
    for (;;) {
        // Declining the dialog returns empty, and OnCreateMovie does nothing.
        if (!m_ask(&m_dialogParent, drawing, m_settings, output))
            return {};
        // An empty output gets a warning and ends the command; the dialog is not reopened.
        if (output.isEmpty()) {
            ShellMessageBox::Show(&m_dialogParent, UserMessage(kNoOutput, MessageIcon::Warning));
            return {};
        }
        const QString question = ReplaceQuestion(output);
        if (question.isEmpty()
            || ShellMessageBox::Show(&m_dialogParent, UserMessage(question, MessageIcon::Warning),
                                     ShellMessageBox::Buttons::YesNo)
                   == ShellMessageBox::Answer::Yes)
            return output;
    }
}
