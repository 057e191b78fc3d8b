/*
 * Drives DocumentManager through files in a temporary folder: new drawings saved and opened back
 * byte for byte, malformed files refused with the user's message, failed saves that leave the old
 * file, a file held by another drawing or changed on disk, stray temporary files, and names at the
 * file system's longest.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileSizeLimit.h"

#include "app/DaubrixDrawingDocument.h"
#include "app/FileErrorMessages.h"
#include "shapes/ShapeTable.h"
#include "app/DocumentManager.h"

namespace
{
class DocumentManagerTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ShapeTable shapes;
    // Every drawing the manager makes or opens gets its document from this factory, and all of
    // them share the fixture's shape table.
    DocumentManager manager{
        [this] { return std::make_unique<DaubrixDrawingDocument>(shapes, false, MessageSink()); }};

    QString Path(const char* name) const { return dir.filePath(name); }
    // Reads a whole file; a file that cannot be opened reads as empty bytes.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Replaces a file's contents, creating the file when missing.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
};
} // namespace

TEST_F(DocumentManagerTest, NewDrawingSavesAndOpensAgainByteForByte)
{
    DocumentManager::Drawing& drawing = manager.New(QSize(640, 480));
    EXPECT_EQ(drawing.title, QString("Daubrix1"));
    manager.SetModified(drawing, true);
    // A save clears the modified flag and retitles the drawing after its file's name.
    ASSERT_TRUE(manager.Save(drawing, Path("a.dbr")).ok());
    EXPECT_FALSE(drawing.modified);
    EXPECT_EQ(drawing.title, QString("a.dbr"));
    const QByteArray saved = Bytes(Path("a.dbr"));
    // Signature, 640, 480, no sections, base 0, black, print size 100, empty lists, no image.
    EXPECT_EQ(saved.toHex(), QByteArray("0744617562726978" "80020000" "e0010000" "00000000"
                                        "00000000" "00000000" "64000000" "0000" "0000"
                                        "00000000"));
    manager.Close(drawing);

    const DocumentManager::OpenResult opened = manager.Open(Path("a.dbr"));
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.drawing->document->Size(), QSize(640, 480));
    // Reopened and saved elsewhere, the drawing writes exactly the same bytes, so this empty
    // drawing loses nothing between a load and a save.
    ASSERT_TRUE(manager.Save(*opened.drawing, Path("b.dbr")).ok());
    EXPECT_EQ(Bytes(Path("b.dbr")), saved);
    // The recent list puts the latest save first, under its canonical path.
    EXPECT_EQ(manager.Recent().Files().first(), QFileInfo(Path("b.dbr")).canonicalFilePath());
}

TEST_F(DocumentManagerTest, OpeningAnOpenFileReturnsItsDrawing)
{
    DocumentManager::Drawing& drawing = manager.New(QSize(400, 400));
    manager.Save(drawing, Path("a.dbr"));
    // Opening a file that an open drawing holds hands back that drawing, without reading a second
    // copy.
    EXPECT_EQ(manager.Open(Path("a.dbr")).drawing, &drawing);
    EXPECT_EQ(manager.Drawings().size(), 1u);
}

TEST_F(DocumentManagerTest, BadFilesAreRefusedWithTheirMessage)
{
    DocumentManager::Drawing& good = manager.New(QSize(400, 400));
    manager.Save(good, Path("good.dbr"));
    const QByteArray valid = Bytes(Path("good.dbr"));
    QByteArray manySections = valid;
    // Offset 16 follows the signature, width and height, which makes it the section count's low
    // byte in the layout above; 11 sections is refused.
    manySections[16] = 11;
    QByteArray tooWide = valid;
    tooWide[9] = 0x10; // 4224 pixels
    const struct
    {
        const char* name;
        QByteArray bytes;
    } bad[] = {
        {"empty.dbr", QByteArray()},
        {"other.dbr", QByteArray("\x07Paintin", 8) + valid.mid(8)},
        {"short.dbr", valid.left(20)},
        {"sections.dbr", manySections},
        {"wide.dbr", tooWide},
    };
    for (const auto& file : bad) {
        Put(Path(file.name), file.bytes);
        const DocumentManager::OpenResult result = manager.Open(Path(file.name));
        // Every malformed file, the empty one included, gives the format message and no drawing.
        EXPECT_EQ(FileErrorMessage(result.error).text, QString("Unexpected file format.")) << file.name;
        EXPECT_EQ(result.drawing, nullptr);
    }
    // A file that does not exist gives the open failure instead, and no failed open adds a
    // drawing.
    EXPECT_EQ(FileErrorMessage(manager.Open(Path("missing.dbr")).error).text, QString("Failed to open document."));
    EXPECT_EQ(manager.Drawings().size(), 1u);
}

TEST_F(DocumentManagerTest, AFailedSaveLeavesTheOldFileIntact)
{
    DocumentManager::Drawing& drawing = manager.New(QSize(400, 400));
    const QString path = Path("keep.dbr");
    Put(path, "old contents");
    const DocumentManager::SaveResult result = [&] {
        // The size limit holds only inside this lambda; an empty drawing's file needs more than 16
        // bytes (the 640 x 480 one above is 40).
        FileSizeLimit full(16);
        return manager.Save(drawing, path);
    }();
    EXPECT_EQ(FileErrorMessage(result.error).text, QString("Failed to save document."));
    EXPECT_EQ(Bytes(path), QByteArray("old contents"));
    // The failed save keeps the drawing's title and adds nothing to the recent list.
    EXPECT_EQ(drawing.title, QString("Daubrix1"));
    EXPECT_TRUE(manager.Recent().Files().isEmpty());
}

TEST_F(DocumentManagerTest, ModifiedFlagChangesAreReported)
{
    int reports = 0;
    manager.SetListener([&](DocumentManager::Drawing&) { ++reports; });
    DocumentManager::Drawing& drawing = manager.New(QSize(400, 400));
    manager.SetModified(drawing, true);
    manager.SetModified(drawing, true);
    // One report in all: setting the flag to the value it already has is not reported.
    EXPECT_EQ(reports, 1);
}

TEST(FileErrorMessageTest, EveryFailureSaysWhichCommandFailed)
{
    EXPECT_TRUE(FileErrorMessage(LoadError::None).text.isEmpty());
    EXPECT_EQ(FileErrorMessage(LoadError::CannotOpen).text, QString("Failed to open document."));
    EXPECT_EQ(FileErrorMessage(LoadError::OutOfMemory).text, QString("Failed to open document."));
    EXPECT_EQ(FileErrorMessage(LoadError::BadFormat).text, QString("Unexpected file format."));
    EXPECT_TRUE(FileErrorMessage(SaveError::None).text.isEmpty());
    // Each save failure, whatever its cause, shows the same text with a warning icon.
    for (SaveError error : {SaveError::TooManyRecords, SaveError::OutOfMemory, SaveError::CannotWrite}) {
        EXPECT_EQ(FileErrorMessage(error).text, QString("Failed to save document."));
        EXPECT_EQ(FileErrorMessage(error).icon, MessageIcon::Warning);
    }
}

// Two drawings never write one file: Save As onto a file another drawing holds is refused,
// and both drawings and the file stay as they were.
TEST_F(DocumentManagerTest, SaveAsOntoAFileAnotherDrawingHoldsIsRefused)
{
    DocumentManager::Drawing& first = manager.New(QSize(300, 200));
    ASSERT_TRUE(manager.Save(first, Path("a.dbr")).ok());
    const QByteArray old = Bytes(Path("a.dbr"));
    DocumentManager::Drawing& second = manager.New(QSize(500, 400));
    manager.SetModified(second, true);
    for (const auto overwrite : {DocumentManager::Overwrite::IfUnchanged, DocumentManager::Overwrite::Always}) {
        EXPECT_EQ(manager.Save(second, Path("a.dbr"), overwrite).error, SaveError::OpenElsewhere);
        // A path spelt with /./ names the same file, so the check goes by the file and not by its
        // spelling.
        EXPECT_EQ(manager.Save(second, dir.path() + "/./a.dbr", overwrite).error, SaveError::OpenElsewhere);
    }
    EXPECT_EQ(Bytes(Path("a.dbr")), old);
    // The refused drawing keeps its numbered title and its modified flag.
    EXPECT_EQ(second.title, QString("Daubrix2"));
    EXPECT_TRUE(second.modified);
    EXPECT_TRUE(manager.Save(first, Path("a.dbr")).ok()) << "its own file it saves";
    EXPECT_EQ(FileErrorMessage(SaveError::OpenElsewhere).icon, MessageIcon::Warning);
}

// Another program (or another run of this one) saved the file since this drawing read it:
// Save does not write over it until told to; the drawing's own saves never count.
TEST_F(DocumentManagerTest, SaveNoticesTheFileChangedOnTheDisk)
{
    DocumentManager::Drawing& drawing = manager.New(QSize(300, 200));
    ASSERT_TRUE(manager.Save(drawing, Path("a.dbr")).ok());
    ASSERT_TRUE(manager.Save(drawing, Path("a.dbr")).ok()) << "its own save changed nothing behind its back";

    DocumentManager other{[this] { return std::make_unique<DaubrixDrawingDocument>(shapes, false, MessageSink()); }};
    const DocumentManager::OpenResult theirs = other.Open(Path("a.dbr"));
    ASSERT_TRUE(theirs.ok());
    ASSERT_TRUE(other.Save(*theirs.drawing, Path("a.dbr")).ok()); // same size, same second
    const QByteArray written = Bytes(Path("a.dbr"));

    // The other manager's save counts as a change behind this drawing's back, so a plain save
    // stops and the file keeps their bytes.
    EXPECT_EQ(manager.Save(drawing, Path("a.dbr")).error, SaveError::ChangedOnDisk);
    EXPECT_EQ(Bytes(Path("a.dbr")), written);
    // Always writes over the change; from then on this drawing's plain saves succeed again.
    EXPECT_TRUE(manager.Save(drawing, Path("a.dbr"), DocumentManager::Overwrite::Always).ok());
    EXPECT_TRUE(manager.Save(drawing, Path("a.dbr")).ok());
    EXPECT_EQ(other.Save(*theirs.drawing, Path("a.dbr")).error, SaveError::ChangedOnDisk) << "and the other way round";
}

// A temporary file that a killed save left beside the drawing goes at the next open or
// save, once the drawing is newer; a newer one (a save running now) stays.
TEST_F(DocumentManagerTest, StrayTemporaryFilesOfAKilledSaveAreRemoved)
{
    DocumentManager::Drawing& drawing = manager.New(QSize(300, 200));
    ASSERT_TRUE(manager.Save(drawing, Path("t.dbr")).ok());
    const QDateTime saved = QFileInfo(Path("t.dbr")).lastModified();
    // Two hidden temporary names in the pattern a save uses, and one ordinary file that is not in
    // that pattern.
    Put(Path(".t.dbr.daubrix-Ab3xY9"), "a whole older drawing");
    Put(Path(".t.dbr.daubrix-Zz0000"), "a save still running");
    Put(Path("t.dbr.backup"), "the user's own");
    QFile older(Path(".t.dbr.daubrix-Ab3xY9"));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    // Dated a minute before the drawing's own save, this file counts as left by a killed save.
    ASSERT_TRUE(older.setFileTime(saved.addSecs(-60), QFileDevice::FileModificationTime));
    older.close();
    QFile newer(Path(".t.dbr.daubrix-Zz0000"));
    ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
    // Dated a minute after the save, this one counts as a save still running and must survive.
    ASSERT_TRUE(newer.setFileTime(saved.addSecs(60), QFileDevice::FileModificationTime));
    newer.close();
    manager.Close(drawing);
    // Opening the drawing is what sweeps the stray files.
    ASSERT_TRUE(manager.Open(Path("t.dbr")).ok());
    EXPECT_FALSE(QFile::exists(Path(".t.dbr.daubrix-Ab3xY9")));
    EXPECT_TRUE(QFile::exists(Path(".t.dbr.daubrix-Zz0000")));
    EXPECT_TRUE(QFile::exists(Path("t.dbr.backup")));
}

// Names the disk takes at their longest (255 bytes, no room left for a temporary name's
// ending) save over themselves and open again.
TEST_F(DocumentManagerTest, TheLongestNamesSaveOverAndOpen)
{
    // 251 letters and .dbr make 255 bytes.
    const QString ascii = dir.filePath(QString(251, QLatin1Char('n')) + ".dbr");
    // With .dbr the accented name is 254 bytes, since each letter takes two bytes in UTF-8.
    const QString accented = dir.filePath(QString(125, QChar(0xE9)) + ".dbr"); // 250 bytes in UTF-8
    for (const QString& path : {ascii, accented}) {
        // Marks which of the two names a failing check belongs to.
        SCOPED_TRACE(QFile::encodeName(path).toStdString());
        DocumentManager::Drawing& drawing = manager.New(QSize(300, 200));
        ASSERT_TRUE(manager.Save(drawing, path).ok());
        ASSERT_TRUE(manager.Save(drawing, path).ok()) << "saved over";
        manager.Close(drawing);
        const DocumentManager::OpenResult opened = manager.Open(path);
        ASSERT_TRUE(opened.ok());
        EXPECT_EQ(opened.drawing->document->Size(), QSize(300, 200));
        manager.Close(*opened.drawing);
    }
    // Hidden files are listed too, so a temporary dot file left behind would be counted; only the
    // two drawings remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}
