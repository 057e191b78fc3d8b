/*
 * Reads a picture file into the caller's image, shows each message from PictureReadFailureMessages
 * in its own box when the read fails, and returns whether it succeeded.
 */
#include "app/ui/ChosenPicture.h"

#include "app/ImageErrorMessages.h"
#include "app/ui/ShellMessageBox.h"
#include "imaging/PictureFile.h"

bool ReadChosenPicture(QWidget* parent, const QString& path, QImage& picture, QRgb paper)
{
    const ImageStatus read = ReadPictureFile(path, picture, paper);
    if (!read.ok()) {
        for (const UserMessage& message : PictureReadFailureMessages(read))
            ShellMessageBox::Show(parent, message);
    }
    return read.ok();
}
