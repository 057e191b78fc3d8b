#pragma once

#include <vector>

#include "imaging/ImageStatus.h"
#include "model/UserMessage.h"

// What the user is told when a picture cannot be read or written, a page printed or a movie
// made: the one place the texts are spelled. Success, and a failure with nothing of its own to
// say, give an empty text.
UserMessage ImageErrorMessage(ImageError error, const QString& detail = {});
UserMessage ImageErrorMessage(const ImageStatus& status);

// The boxes a command shows when a picture could not be read: the reader's own message,
// where it has one, then "error reading file." with the stop icon.
std::vector<UserMessage> PictureReadFailureMessages(const ImageStatus& failure);
