#pragma once

#include <QString>

#include <utility>

// Why a picture could not be read or written, a page printed or a movie made. What the user
// is told is chosen where it is shown.
enum class ImageError {
    None,
    CannotOpen,      // the file could not be read from the disk
    Unreadable,      // a reader refused the file and has nothing of its own to say
    TooLarge,        // the picture is larger than the program reads
    LibraryError,    // the JPEG library failed; its own text is the detail
    NothingToEncode, // there was no picture to encode
    JpegNotWritten,  // the JPEG's bytes could not be written to the disk
    CannotWrite,     // a picture, page or movie file could not be written
    UnknownKind,     // the file name ends in no kind the program writes
    NoVideo,         // this build has no video encoder
    PrintFailed,     // the printer did not take the page
};

// The outcome of reading or writing a picture: the kind of failure and, where the message
// needs it, the detail (the library's own text).
struct ImageStatus
{
    ImageError error = ImageError::None;
    QString detail;

    bool ok() const { return error == ImageError::None; }

    static ImageStatus Success() { return {}; }
    static ImageStatus Failure(ImageError error, QString detail = {}) { return {error, std::move(detail)}; }
};
