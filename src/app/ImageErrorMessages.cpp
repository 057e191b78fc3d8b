/*
 * Turns image errors into the messages the user sees, each with its text, icon and sometimes a
 * title. Both ImageErrorMessage forms end in the switch on the error; PictureReadFailureMessages
 * builds on it for a failed picture read.
 */
#include "app/ImageErrorMessages.h"

#include "files/WriteFailureText.h"

UserMessage ImageErrorMessage(ImageError error, const QString& detail)
{
    switch (error) {
    case ImageError::None:
        // Success gives an empty message, as NothingToEncode does.
        return {};
    case ImageError::CannotOpen:
        return {QStringLiteral("Can't open file."), MessageIcon::Critical};
    case ImageError::Unreadable:
        // A stop icon with no text, so PictureReadFailureMessages leaves it out.
        return {{}, MessageIcon::Critical};
    case ImageError::TooLarge:
        return {QStringLiteral("The picture is too large to be read."), MessageIcon::Critical};
    case ImageError::LibraryError:
        // The library's own detail is the text, under its own title.
        return {detail, MessageIcon::Critical, QStringLiteral("JPEG Library Error")};
    case ImageError::NothingToEncode:
        return {};
    case ImageError::JpegNotWritten:
        return {QStringLiteral("Error writing JPG file."), MessageIcon::None};
    case ImageError::CannotWrite:
        return {kErrorWritingFileText, MessageIcon::Critical};
    case ImageError::UnknownKind:
        return {QStringLiteral("The image file must end in .png, .jpg, .jpeg or .bmp."), MessageIcon::Critical};
    case ImageError::NoVideo:
        return {QStringLiteral("This build of Daubrix cannot write videos."), MessageIcon::Critical};
    case ImageError::PrintFailed:
        return {QStringLiteral("The drawing could not be printed."), MessageIcon::Critical};
    }
    // Reached only for a value outside the listed errors.
    return {};
}

UserMessage ImageErrorMessage(const ImageStatus& status)
{
    return ImageErrorMessage(status.error, status.detail);
}

std::vector<UserMessage> PictureReadFailureMessages(const ImageStatus& failure)
{
    std::vector<UserMessage> messages;
    // Only a message with text is kept: TooLarge gives two messages, Unreadable one.
    if (UserMessage own = ImageErrorMessage(failure); !own.text.isEmpty())
        messages.push_back(std::move(own));
    messages.emplace_back(QStringLiteral("error reading file."), MessageIcon::Critical);
    return messages;
}
