/*
 * Registers the LoadBackground and RemoveBackground commands, each with an action that works on
 * the active view and an update that sets the menu item's state. Loading asks for a file, reads
 * the picture with clear parts flattened to white, and asks how to size it. It then fits the
 * picture to the canvas, installs it, and tells the session before refreshing the view. The sizing
 * chosen is remembered for the next time. The file chooser can be replaced, and an empty chooser
 * restores the picture file dialog.
 */
#include "app/ui/BackgroundCommands.h"

#include <QAction>

#include "app/CommandTable.h"
#include "app/ImageErrorMessages.h"
#include "app/ui/ChosenPicture.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/ShellMessageBox.h"
#include "app/ui/WorkspaceViews.h"
#include "imaging/BackgroundTemp.h"
#include "imaging/PictureFile.h"
#include "imaging/ui/CLoadBackgroundDlg.h"
#include "imaging/ui/CPictureFileDlg.h"
#include "model/CDaubrixDoc.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

BackgroundCommands::BackgroundCommands(CommandRegistry& registry, const WorkspaceViews& views,
                                       QWidget& dialogParent, StatusSink& status)
    : m_views(views), m_dialogParent(dialogParent), m_status(status),
      m_choosePicture(CPictureFileDlg::GetPictureFileName)
{
    Register(registry);
}

void BackgroundCommands::Register(CommandRegistry& registry)
{
    registry.Add(
        LoadBackground,
        [this] {
            if (CDaubrixView* v = m_views.Active())
                LoadBackgroundInto(*v);
        },
        [this](QAction& a) {
            CDaubrixView* v = m_views.Active();
            // Disabled with no active drawing, or when the low-colour check is set and reports
            // true. The tick shows whether the drawing already has a background.
            a.setEnabled(v != nullptr && !(m_lowColor && m_lowColor()));
            a.setChecked(v && v->Session().Doc().HasBackgroundImage());
        });
    registry.Add(
        RemoveBackground,
        [this] {
            if (CDaubrixView* v = m_views.Active())
                RemoveBackgroundFrom(*v);
        },
        [this](QAction& a) {
            CDaubrixView* v = m_views.Active();
            a.setEnabled(v && v->Session().Doc().HasBackgroundImage());
        });
}

void BackgroundCommands::SetPictureChooser(PictureChooser chooser)
{
    // An empty chooser brings back the default, so m_choosePicture is always callable.
    m_choosePicture = chooser ? std::move(chooser) : PictureChooser(CPictureFileDlg::GetPictureFileName);
}

void BackgroundCommands::LoadBackgroundInto(CDaubrixView& view)
{
    // An empty path means the user cancelled.
    const QString path = m_choosePicture(&m_dialogParent);
    if (path.isEmpty())
        return;
    // The background picture is stored as a JPEG, which has no clear parts: they are white.
    QImage picture;
    if (!ReadChosenPicture(&m_dialogParent, path, picture, kWhitePaper))
        return;
    // The dialog opens with the sizing last chosen.
    auto sizing = BackgroundSizing(m_backgroundSizing);
    if (!CLoadBackgroundDlg::Ask(&m_dialogParent, sizing))
        return;
    // Remembered only after the user confirms the dialog.
    m_backgroundSizing = int(sizing);
    DrawingSession& s = view.Session();
    PlacedBackground placed;
    // The picture is placed to fit the canvas's size using the chosen sizing.
    const ImageStatus made = MakeBackground(picture, s.Canvas().Size(), sizing, placed);
    if (!made.ok()) {
        // The drawing keeps the background it had.
        ShellMessageBox::Show(&m_dialogParent, ImageErrorMessage(made));
        return;
    }
    s.Canvas().SetBackground(placed.bitmap, placed.offset);
    BackgroundChanged(view, true);
}

void BackgroundCommands::RemoveBackgroundFrom(CDaubrixView& view)
{
    view.Session().Canvas().RemoveBackground();
    BackgroundChanged(view, false);
}

// The background lies under every glob, so the undo image and the picture are redrawn.
void BackgroundCommands::BackgroundChanged(CDaubrixView& view, bool hasBackground)
{
    // Tells the session first, then repaints the view with the new background.
    view.Session().BackgroundPictureChanged(hasBackground);
    view.Refresh();
}
