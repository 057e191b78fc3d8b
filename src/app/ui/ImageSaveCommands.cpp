/*
 * Provides the Save Image command, enabled only while a drawing view is active. It asks for a
 * file, asks for a quality when the file is a JPEG, and writes the view's drawing image. The file
 * chooser and the quality asker can be replaced; passing an empty function restores the default
 * dialog.
 */
#include "app/ui/ImageSaveCommands.h"

#include <QAction>
#include <QFileDialog>

#include "app/CommandTable.h"
#include "app/ImageErrorMessages.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/ShellMessageBox.h"
#include "app/ui/WorkspaceViews.h"
#include "imaging/ImageFileWriter.h"
#include "imaging/ui/CJpegSettingsDlg.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

namespace
{
QString ChooseImageFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ImageSaveFilter());
    // Without a filter change, a typed name "sky" is saved as sky.png.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The kind chosen in the filter gives a name without an extension its own.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // For example, choosing a filter whose text begins "JPEG" turns "sky" into sky.jpg. Any
        // filter other than JPEG or BMP gives png.
        dialog.setDefaultSuffix(filter.startsWith(QLatin1String("JPEG")) ? QStringLiteral("jpg")
                                : filter.startsWith(QLatin1String("BMP")) ? QStringLiteral("bmp")
                                                                           : QStringLiteral("png"));
    });
    // Cancel, or accepting with nothing selected, returns an empty string, and SaveImageOf stops
    // on that.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

ImageSaveCommands::ImageSaveCommands(CommandRegistry& registry, const WorkspaceViews& views,
                                     QWidget& dialogParent)
    : m_views(views), m_dialogParent(dialogParent), m_chooseFile(ChooseImageFile),
      m_askQuality(CJpegSettingsDlg::Ask)
{
    registry.Add(
        SaveImage,
        [this] {
            if (CDaubrixView* v = m_views.Active())
                SaveImageOf(*v);
        },
        [this](QAction& a) { a.setEnabled(m_views.Active() != nullptr); });
}

void ImageSaveCommands::SetFileChooser(FileChooser chooser)
{
    // An empty function puts the default back, so m_chooseFile can always be called.
    m_chooseFile = chooser ? std::move(chooser) : FileChooser(ChooseImageFile);
}

void ImageSaveCommands::SetQualityAsker(QualityAsker asker)
{
    m_askQuality = asker ? std::move(asker) : QualityAsker(CJpegSettingsDlg::Ask);
}

void ImageSaveCommands::SaveImageOf(CDaubrixView& view)
{
    const QString path = m_chooseFile(&m_dialogParent);
    if (path.isEmpty())
        return;
    // Only JPEG files ask for a quality; declining the asker stops before anything is written.
    // m_quality is the member handed both to the asker and to WriteImageFile, and other kinds are
    // written with it as well.
    if (ImageFileKindOf(path) == ImageFileKind::Jpeg && !m_askQuality(&m_dialogParent, m_quality))
        return;
    // What the window shows, globs still waiting for their paint included.
    view.Refresh();
    const ImageStatus written =
        WriteImageFile(path, view.Session().Canvas().DrawingImage(), m_quality);
    // Only a failure is reported; a successful write says nothing.
    if (!written.ok())
        ShellMessageBox::Show(&m_dialogParent, ImageErrorMessage(written));
}
