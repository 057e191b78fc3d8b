/*
 * Checks the text, icon and title that ImageErrorMessage gives for each ImageError. It also checks
 * the list of messages shown when a picture cannot be read, and that the PNG-sequence and video
 * writers report a path they cannot write to. Each test builds an ImageStatus directly or gets one
 * from a writer, then compares the UserMessage fields as plain strings.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ImageErrorMessages.h"
#include "imaging/PngSequenceWriter.h"
#include "imaging/VideoWriter.h"

namespace
{
// What the user is told for each kind of picture, print and movie failure.
TEST(ImageErrorMessages, EachKindHasItsText)
{
    struct Case
    {
        ImageError error;
        const char* text;
        MessageIcon icon;
        const char* title;
    };
    // Unreadable and NothingToEncode show no text, and JpegNotWritten and NothingToEncode have no
    // icon.
    const Case cases[] = {
        {ImageError::None, "", MessageIcon::None, ""},
        {ImageError::CannotOpen, "Can't open file.", MessageIcon::Critical, ""},
        {ImageError::Unreadable, "", MessageIcon::Critical, ""},
        {ImageError::TooLarge, "The picture is too large to be read.", MessageIcon::Critical, ""},
        {ImageError::LibraryError, "Not a JPEG file", MessageIcon::Critical, "JPEG Library Error"},
        {ImageError::NothingToEncode, "", MessageIcon::None, ""},
        {ImageError::JpegNotWritten, "Error writing JPG file.", MessageIcon::None, ""},
        {ImageError::CannotWrite, "Error writing file", MessageIcon::Critical, ""},
        {ImageError::UnknownKind, "The image file must end in .png, .jpg, .jpeg or .bmp.", MessageIcon::Critical, ""},
        {ImageError::NoVideo, "This build of Daubrix cannot write videos.", MessageIcon::Critical, ""},
        {ImageError::PrintFailed, "The drawing could not be printed.", MessageIcon::Critical, ""},
    };
    for (const Case& c : cases) {
        // Every case carries the same detail text, so a kind that wrongly repeated it would fail
        // its expected text.
        const UserMessage shown = ImageErrorMessage(ImageStatus::Failure(c.error, QStringLiteral("Not a JPEG file")));
        EXPECT_EQ(shown.text.toStdString(), c.text) << int(c.error);
        EXPECT_EQ(shown.icon, c.icon) << int(c.error);
        EXPECT_EQ(shown.title.toStdString(), c.title) << int(c.error);
    }
}

// A picture that cannot be read: the reader's own words first where it has any.
TEST(ImageErrorMessages, PictureReadFailuresEndWithErrorReadingFile)
{
    // A failure with words of its own gives them first, then the closing "error reading file."
    // with the critical icon.
    const std::vector<UserMessage> missing = PictureReadFailureMessages(ImageStatus::Failure(ImageError::CannotOpen));
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].text.toStdString(), "Can't open file.");
    EXPECT_EQ(missing[1].text.toStdString(), "error reading file.");
    EXPECT_EQ(missing[1].icon, MessageIcon::Critical);
    // Unreadable has empty text, so only the closing message is left.
    const std::vector<UserMessage> silent = PictureReadFailureMessages(ImageStatus::Failure(ImageError::Unreadable));
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].text.toStdString(), "error reading file.");
}

// The movie writers fail as the other writers do.
TEST(ImageErrorMessages, MovieWritersThatCannotWriteSaySo)
{
    QTemporaryDir dir;
    // A plain file named "blocking" makes every path beneath it impossible to create, since a file
    // cannot hold entries.
    QFile blocking(dir.filePath(QStringLiteral("blocking")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    PngSequenceWriter frames(dir.filePath(QStringLiteral("blocking/frames")));
    EXPECT_EQ(ImageErrorMessage(frames.Start(QSize(10, 10), 25)).text.toStdString(), "Error writing file");

    VideoWriter video(dir.filePath(QStringLiteral("blocking/movie.mp4")), MovieKind::Mp4);
    const ImageStatus started = video.Start(QSize(10, 10), 25);
    // Without video support the writer reports NoVideo before it tries to write anything; either
    // way the message must not be empty.
    EXPECT_EQ(started.error, VideoWriter::Available() ? ImageError::CannotWrite : ImageError::NoVideo);
    EXPECT_FALSE(ImageErrorMessage(started).text.isEmpty());
}
} // namespace
