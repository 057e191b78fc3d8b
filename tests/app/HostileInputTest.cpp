#include <cstdio>
#include <functional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HeadlessRun.h"
#include "HostileFiles.h"
#include "app/DaubrixDrawingDocument.h"
#include "app/DocumentManager.h"
#include "color/PaletteFiles.h"
#include "imaging/ImageFileWriter.h"
#include "imaging/PictureFile.h"
#include "model/ModelFixture.h"
#include "shapes/BitmapFile.h"

namespace
{
struct CommandResult
{
    std::optional<int> rc;
    std::string err;
};

CommandResult RunCommand(const QStringList& args)
{
    testing::internal::CaptureStderr();
    const std::optional<int> rc = RunHeadlessCommand(args, ProgramFolderForTests());
    return {rc, testing::internal::GetCapturedStderr()};
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The growth of this process's peak resident memory, in bytes, while `work` runs in a child
// process of its own (the parent's peak is not the child's).
qint64 PeakGrowthInChild(const std::function<void()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        work();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const qint64 growth = qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
        (void)!write(pipeEnds[1], &growth, sizeof growth);
        _exit(0);
    }
    close(pipeEnds[1]);
    qint64 growth = -1;
    if (read(pipeEnds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

constexpr qint64 kMiB = qint64(1) << 20;
} // namespace

// A device or a pipe named where a file is expected is refused at once, with the message a
// missing file gets: nothing reads without end, nothing waits for a writer, nothing is
// written over it.
TEST(HostileInput, DevicesAndPipesAreRefusedWhereverAFileIsRead)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.dbr"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString picture = dir.filePath(QStringLiteral("picture.bmp"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(WriteImageFile(picture, image, 100).ok());
    const QString zero = QStringLiteral("/dev/zero");

    for (const QString& device : {zero, pipe, dir.path()}) {
        SCOPED_TRACE(device.toStdString());
        const std::pair<QStringList, const char*> cases[] = {
            {{QStringLiteral("--info"), device}, "Failed to open document."},
            {{QStringLiteral("--export"), dir.filePath(QStringLiteral("out.png")), device}, "Failed to open document."},
            {{QStringLiteral("--print-pdf"), dir.filePath(QStringLiteral("out.pdf")), device}, "Failed to open document."},
            {{QStringLiteral("--import"), picture, device}, "Failed to open document."},
            {{QStringLiteral("--import"), device, dir.filePath(QStringLiteral("new.dbr"))}, "error reading file."},
        };
        for (const auto& [args, message] : cases) {
            const CommandResult result = RunCommand(args);
            EXPECT_EQ(result.rc, 1) << args.join(' ').toStdString();
            EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        }
        ModelFixture model;
        DocumentManager documents([&] { return std::make_unique<DaubrixDrawingDocument>(model.shapes, false, MessageSink()); });
        EXPECT_EQ(documents.Open(device).error, LoadError::CannotOpen);
        QImage read;
        EXPECT_FALSE(ReadPictureFile(device, read, kWhitePaper).ok());
        EXPECT_FALSE(PaletteFiles::ReadSmallFile(device).has_value());
        EXPECT_FALSE(LoadBitmapFile(device, read));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.dbr"))));
    EXPECT_EQ(QFileInfo(pipe).isFile(), false) << "the pipe was written over";
}

// A file that is refused costs no more memory than its own size and 64 MB; one that claims
// far more than it holds is refused before the memory it claims is taken. A drawing whose
// stored picture is cut short opens without the picture, as any broken picture does.
TEST(HostileInput, ARefusedFileCostsNoMoreMemoryThanItsOwnSize)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int rc;
    };
    const Case cases[] = {
        {"progressive background claiming 8192 x 8192",
         HostileFiles::DrawingWithBackground(HostileFiles::JpegClaiming(8192, 8192, true)), 0},
        {"baseline background claiming 8192 x 8192",
         HostileFiles::DrawingWithBackground(HostileFiles::JpegClaiming(8192, 8192, false)), 0},
        {"48 MB of nothing claiming 8 M globs", HostileFiles::DrawingClaimingGlobs(48 * kMiB, 8u << 20), 1},
        {"48 MB of nothing claiming 24 M globs", HostileFiles::DrawingClaimingGlobs(48 * kMiB, 24u << 20), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("hostile.dbr"));
        WriteFile(path, c.bytes);
        const qint64 growth = PeakGrowthInChild([&] {
            std::freopen("/dev/null", "w", stdout);
            if (RunHeadlessCommand({QStringLiteral("--info"), path}, ProgramFolderForTests()) != c.rc)
                _exit(3);
        });
        EXPECT_GE(growth, 0);
        EXPECT_LE(growth, c.bytes.size() + 64 * kMiB) << growth / kMiB << " MB";
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunCommand({QStringLiteral("--info"), path}).rc, c.rc);
        const std::string info = testing::internal::GetCapturedStdout();
        if (c.rc == 0) {
            EXPECT_NE(info.find("\"backgroundImageSize\": null"), std::string::npos) << info;
        }
    }

    // The picture alone, as Import and Load background read it.
    const QString jpeg = dir.filePath(QStringLiteral("hostile.jpg"));
    WriteFile(jpeg, HostileFiles::JpegClaiming(8192, 8192, true));
    const qint64 growth = PeakGrowthInChild([&] {
        QImage picture;
        if (ReadPictureFile(jpeg, picture, kWhitePaper).ok())
            _exit(3);
    });
    EXPECT_GE(growth, 0);
    EXPECT_LE(growth, 64 * kMiB) << growth / kMiB << " MB";
}

// Every seed of the drawing and picture readers, hostile or sound, costs no more memory than
// its own size and 64 MB.
TEST(HostileInput, NoFuzzSeedCostsMoreMemoryThanItsSize)
{
    const QDir corpus(QStringLiteral(DAUBRIX_FUZZ_CORPUS));
    int seeds = 0;
    for (const QString& target : {QStringLiteral("FuzzDrawingFile"), QStringLiteral("FuzzJpegReader"),
                                 QStringLiteral("FuzzPictureFile")}) {
        for (const QFileInfo& seed : QDir(corpus.filePath(target)).entryInfoList(QDir::Files)) {
            SCOPED_TRACE(seed.filePath().toStdString());
            const QString path = seed.filePath();
            const bool drawing = target == QLatin1String("FuzzDrawingFile");
            const qint64 growth = PeakGrowthInChild([&] {
                std::freopen("/dev/null", "w", stdout);
                QImage picture;
                if (drawing)
                    RunHeadlessCommand({QStringLiteral("--info"), path}, ProgramFolderForTests());
                else
                    ReadPictureFile(path, picture, kWhitePaper);
            });
            EXPECT_GE(growth, 0);
            EXPECT_LE(growth, seed.size() + 64 * kMiB) << growth / kMiB << " MB";
            ++seeds;
        }
    }
    EXPECT_GT(seeds, 20);
}
