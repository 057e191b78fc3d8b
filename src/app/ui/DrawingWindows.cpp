/*
 * Creates, opens, saves and closes the drawing windows of the multi-document workspace, driving
 * the document manager for file work and message boxes for questions and errors. Each child window
 * holds a raw pointer to its drawing in a dynamic property; DrawingOf reads it and ChildOf
 * searches the windows for it. Adding a window emits WindowsChanged, and destroying one closes its
 * drawing in the manager and emits it again. A close request goes through MayClose, which may save
 * through SaveDrawing and, for an untitled drawing, SaveDrawingAs.
 */
#include "app/ui/DrawingWindows.h"

#include <QFileInfo>
#include <QMdiArea>

#include "app/FileErrorMessages.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CNewDrawingDlg.h"
#include "app/ui/ShellMessageBox.h"

namespace
{
// Name of the property that holds the drawing pointer; AddWindow writes it and DrawingOf reads it.
const char* const kDrawingProperty = "drawing";
} // namespace

DrawingWindows::DrawingWindows(FrameContext& context, QMdiArea& workspace, QWidget& frame)
    : QObject(&frame), m_context(context), m_workspace(workspace), m_frame(frame)
{
}

DocumentManager::Drawing* DrawingWindows::NewDrawing()
{
    NewDrawingChoice& last = m_context.lastNewDrawing;
    // The dialog starts from the last accepted size and aspect lock, which are replaced only when
    // the dialog is accepted.
    CNewDrawingDlg dialog(QSize(last.width, last.height), last.lockAspect, &m_frame);
    if (m_context.runModal(dialog) != QDialog::Accepted)
        return nullptr;
    const QSize size = dialog.DrawingSize();
    last = {size.width(), size.height(), dialog.LockAspect()};
    return AddDrawing(size);
}

DocumentManager::Drawing* DrawingWindows::AddDrawing(QSize size)
{
    DocumentManager::Drawing& drawing = m_context.documents.New(size);
    AddWindow(drawing);
    return &drawing;
}

DocumentManager::Drawing* DrawingWindows::OpenDrawing(const QString& path)
{
    const DocumentManager::OpenResult result = m_context.documents.Open(path);
    if (!result.ok()) {
        // A failed open removes the path, in absolute form, from the recent-files list, so the
        // list stops offering it.
        m_context.documents.Recent().Remove(QFileInfo(path).absoluteFilePath());
        ShowError(FileErrorMessage(result.error));
        return nullptr;
    }
    // When the manager returns a drawing that already has a window, that window is activated
    // instead of opening a second one.
    if (CChildFrame* open = ChildOf(*result.drawing))
        m_workspace.setActiveSubWindow(open);
    else
        AddWindow(*result.drawing);
    return result.drawing;
}

DocumentManager::Drawing* DrawingWindows::OpenRecovered(const QString& copyPath,
                                                        const QString& originalPath,
                                                        const QString& title,
                                                        const std::function<QString()>& setAside)
{
    const DocumentManager::OpenResult result =
        m_context.documents.OpenCopy(copyPath, originalPath, title);
    if (!result.ok()) {
        UserMessage message = FileErrorMessage(result.error);
        // setAside is optional; its answer adds a second line to the message only when it is not
        // empty.
        if (const QString kept = setAside ? setAside() : QString(); !kept.isEmpty())
            message.text += QStringLiteral("\nThe recovery copy of %1 is kept as %2.").arg(title, kept);
        ShowError(message);
        return nullptr;
    }
    AddWindow(*result.drawing);
    return result.drawing;
}

bool DrawingWindows::SaveDrawing(DocumentManager::Drawing& drawing)
{
    // A drawing with no path has never been saved, so Save turns into Save As.
    if (drawing.path.isEmpty())
        return SaveDrawingAs(drawing);
    DocumentManager::SaveResult result = m_context.documents.Save(drawing, drawing.path);
    // Only ChangedOnDisk is retried, and only after a Yes, with Overwrite::Always; any other
    // error, or an error from the retry, is shown once below.
    if (result.error == SaveError::ChangedOnDisk) {
        // Someone else wrote the file since: theirs is lost unless the user says no here.
        const UserMessage question = FileErrorMessage(result.error);
        if (ShellMessageBox::Show(&m_frame, question, ShellMessageBox::Buttons::YesNo) != ShellMessageBox::Answer::Yes)
            return false;
        result = m_context.documents.Save(drawing, drawing.path, DocumentManager::Overwrite::Always);
    }
    if (!result.ok())
        ShowError(FileErrorMessage(result.error));
    return result.ok();
}

bool DrawingWindows::SaveDrawingAs(DocumentManager::Drawing& drawing)
{
    // An untitled drawing offers its title as the suggested name; a saved one offers its current
    // path.
    const QString suggestion = drawing.path.isEmpty() ? drawing.title : drawing.path;
    const QString path = m_context.chooseSavePath(&m_frame, suggestion);
    if (path.isEmpty())
        return false;
    // The file dialog has asked before replacing a file.
    const DocumentManager::SaveResult result =
        m_context.documents.Save(drawing, path, DocumentManager::Overwrite::Always);
    if (!result.ok())
        ShowError(FileErrorMessage(result.error));
    return result.ok();
}

bool DrawingWindows::CloseAll()
{
    // Stops at the first window that refuses to close, for example one whose save question was
    // cancelled; windows closed before it stay closed.
    for (QMdiSubWindow* window : m_workspace.subWindowList()) {
        if (!window->close())
            return false;
    }
    return true;
}

void DrawingWindows::SetModified(DocumentManager::Drawing& drawing, bool modified)
{
    m_context.documents.SetModified(drawing, modified);
}

void DrawingWindows::ShowTitles(DocumentManager::Drawing& drawing)
{
    if (CChildFrame* child = ChildOf(drawing)) {
        // [*] is the place where Qt shows the modified marker; setWindowModified shows or hides
        // it.
        child->setWindowTitle(drawing.title + QStringLiteral("[*]"));
        child->setWindowModified(drawing.modified);
    }
}

DocumentManager::Drawing* DrawingWindows::DrawingOf(const CChildFrame* child) const
{
    if (!child)
        return nullptr;
    // A child without the property gives an invalid QVariant, whose void* value is null, so
    // DrawingOf returns null.
    return static_cast<DocumentManager::Drawing*>(
        child->property(kDrawingProperty).value<void*>());
}

DocumentManager::Drawing* DrawingWindows::ActiveDrawing() const
{
    return DrawingOf(ActiveChild());
}

CChildFrame* DrawingWindows::ActiveChild() const
{
    // Null when no sub-window is active or the active one is not a CChildFrame.
    return qobject_cast<CChildFrame*>(m_workspace.activeSubWindow());
}

CChildFrame* DrawingWindows::ChildOf(const DocumentManager::Drawing& drawing) const
{
    // Linear search over the workspace's sub-windows; returns null when the drawing has no window.
    for (QMdiSubWindow* window : m_workspace.subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(window);
        if (DrawingOf(child) == &drawing)
            return child;
    }
    return nullptr;
}

CChildFrame& DrawingWindows::AddWindow(DocumentManager::Drawing& drawing)
{
    const FrameContext::ViewParts view = m_context.makeView(drawing);
    auto* child = new CChildFrame(view.widget, *view.port);
    // Stores the drawing's address, so the drawing must stay at that address for as long as the
    // window exists.
    child->setProperty(kDrawingProperty, QVariant::fromValue<void*>(&drawing));
    child->setWindowIcon(m_frame.windowIcon());
    // The close check lets MayClose refuse the close when the user cancels or the save fails.
    child->SetCloseCheck([this, &drawing] { return MayClose(drawing); });
    DocumentManager* documents = &m_context.documents;
    // The view goes with the window's children, before its drawing is let go here.
    connect(child, &QObject::destroyed, this, [this, documents, &drawing] {
        documents->Close(drawing);
        emit WindowsChanged();
    });
    m_workspace.addSubWindow(child);
    ShowTitles(drawing);
    child->show();
    child->FitToDrawing();
    emit WindowsChanged();
    return *child;
}

bool DrawingWindows::MayClose(DocumentManager::Drawing& drawing)
{
    if (!drawing.modified)
        return true;
    const UserMessage question{QStringLiteral("Save changes to %1?").arg(drawing.title),
                                MessageIcon::Warning};
    switch (ShellMessageBox::Show(&m_frame, question, ShellMessageBox::Buttons::YesNoCancel)) {
    // Yes allows the close only if the save succeeds; No discards the changes; Cancel or any other
    // answer keeps the window open.
    case ShellMessageBox::Answer::Yes: return SaveDrawing(drawing);
    case ShellMessageBox::Answer::No: return true;
    default: return false;
    }
}

void DrawingWindows::ShowError(const UserMessage& message)
{
    ShellMessageBox::Show(&m_frame, message);
}
