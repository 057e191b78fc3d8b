#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "FailingFileCalls.h"
#include "FileSizeLimit.h"
#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "app/DaubrixDrawingDocument.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "files/FileReplacement.h"
#include "model/CDaubrixDoc.h"
#include "model/ModelFixture.h"

namespace
{
class SaveFailureTest : public ShellFixture
{
protected:
    AppSettings settings;
    ModelFixture model;
    DocumentManager documents{
        [this] { return std::make_unique<DaubrixDrawingDocument>(model.shapes, false, MessageSink()); }};
    NewDrawingChoice lastNew;
    std::unique_ptr<CMainFrame> frame;
    QString target;

    void SetUp() override
    {
        ShellFixture::SetUp();
        FrameContext context{settings, documents, lastNew, MakeProgramFolder(), {}, {}, {}, {}};
        context.runModal = [](QDialog&) { return int(QDialog::Rejected); };
        context.chooseSavePath = [this](QWidget*, const QString&) { return target; };
        frame = std::make_unique<CMainFrame>(context);
        frame->show();
        QApplication::processEvents();
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void Draw(DocumentManager::Drawing& drawing, int globs)
    {
        GlobStore& records = drawing.document->Doc().Records();
        for (int i = 0; i < globs; ++i) {
            if (i % 50 == 0)
                records.SetColorChange(records.GlobCount(), HsvColor{std::int16_t(i % 361), 200, 100});
            ASSERT_TRUE(records.AddGlob(20 + i % 200, 20 + i / 200));
        }
        frame->Drawings().SetModified(drawing, true);
    }
};
} // namespace

// The disk fills at every point of the write: before its first byte, after one byte, at a
// page boundary, half-way and one byte short; then each system call of the write fails in
// turn (a write, a short write, the sync, the close, the rename). Each time the old file
// stays byte for byte, the program says so and the drawing stays modified under its old name.
TEST_F(SaveFailureTest, AWriteFailingAtAnyPointKeepsTheOldFileAndSaysSo)
{
    target = workDir.filePath("flower.dbr");
    DocumentManager::Drawing& drawing = *frame->Drawings().AddDrawing(QSize(400, 300));
    Draw(drawing, 10);
    ASSERT_TRUE(frame->Drawings().SaveDrawing(drawing));
    const QByteArray old = Bytes(target);
    Draw(drawing, 3000);
    const QByteArray now = drawing.document->Write().bytes;
    ASSERT_GT(now.size(), 8192);

    std::vector<std::function<std::unique_ptr<FailingDisk>()>> faults;
    for (const qint64 limit : {qint64(4096), now.size() - 1})
        faults.push_back([limit] { return std::make_unique<FailingDisk>(DiskFault::FullAtStart, 0, limit); });
    for (const DiskFault fault : kEveryDiskFault)
        faults.push_back([fault, &now] { return std::make_unique<FailingDisk>(fault, now.size()); });
    for (size_t f = 0; f < faults.size(); ++f) {
        for (const CommandId command : {CommandId::FileSave, CommandId::FileSaveAs}) {
            SCOPED_TRACE(testing::Message() << "fault " << f << ", command " << int(command));
            messages.clear();
            {
                const std::unique_ptr<FailingDisk> disk = faults[f]();
                frame->Commands().Action(command)->trigger();
            }
            EXPECT_EQ(Bytes(target), old);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, QString("Failed to save document."));
            EXPECT_TRUE(drawing.modified);
            EXPECT_EQ(drawing.title, QString("flower.dbr"));
            EXPECT_EQ(QDir(workDir.path()).entryList(QDir::Files), QStringList({"flower.dbr"}))
                << "a temporary file was left behind";
        }
    }
    messages.clear();
    frame->Commands().Action(CommandId::FileSave)->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Bytes(target), now);
    EXPECT_FALSE(drawing.modified);
}

// Save As onto the file of another open drawing is refused with a message; Save of a file
// that another program changed since asks first, and No keeps their file.
TEST_F(SaveFailureTest, TwoWritersOfOneFileAreStoppedOrAsked)
{
    target = workDir.filePath("a.dbr");
    DocumentManager::Drawing& first = *frame->Drawings().AddDrawing(QSize(400, 300));
    Draw(first, 10);
    ASSERT_TRUE(frame->Drawings().SaveDrawing(first));
    const QByteArray firstBytes = Bytes(target);

    DocumentManager::Drawing& second = *frame->Drawings().AddDrawing(QSize(300, 300));
    Draw(second, 20);
    messages.clear();
    EXPECT_FALSE(frame->Drawings().SaveDrawingAs(second));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("open in another window"));
    EXPECT_EQ(Bytes(target), firstBytes);
    EXPECT_TRUE(second.modified);

    // Another run of the program saves the file under the first drawing.
    DocumentManager::Drawing& other = documents.New(QSize(200, 200));
    ASSERT_TRUE(FileReplacement::Write(target, other.document->Write().bytes));
    const QByteArray theirs = Bytes(target);
    Draw(first, 5);
    for (const auto reply : {ShellMessageBox::Answer::No, ShellMessageBox::Answer::Yes}) {
        messages.clear();
        answer = reply;
        EXPECT_EQ(frame->Drawings().SaveDrawing(first), reply == ShellMessageBox::Answer::Yes);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains("changed by another program"));
        EXPECT_EQ(Bytes(target) == theirs, reply == ShellMessageBox::Answer::No);
    }
    EXPECT_FALSE(first.modified);
}
