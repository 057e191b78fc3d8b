#include <cstdio>
#include <functional>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FailingFileCalls.h"
#include "HeadlessRun.h"
#include "app/RecoveryStore.h"
#include "color/PaletteFiles.h"
#include "imaging/ImageFileWriter.h"
#include "imaging/MovieOutput.h"
#include "imaging/PrintedPage.h"

namespace
{
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

// What the command line says on stderr, caught in a pipe: a full disk cannot swallow it.
std::string StderrOf(const std::function<void()>& run)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(ends[1], 2);
    close(ends[1]);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text(65536, '\0');
    const ssize_t got = read(ends[0], text.data(), text.size());
    close(ends[0]);
    text.resize(got > 0 ? size_t(got) : 0);
    return text;
}

// A command line run as the program runs it: it must end with status 1 and say why.
bool CommandFailsWithAMessage(const QStringList& args)
{
    std::optional<int> rc;
    const std::string err = StderrOf([&] { rc = RunHeadlessCommand(args, ProgramFolderForTests()); });
    if (rc == 0)
        return false;
    EXPECT_EQ(rc, 1) << err;
    EXPECT_FALSE(err.empty());
    return true;
}

bool CommandSucceeds(const QStringList& args)
{
    return RunHeadlessQuietly(args) == 0;
}

// One writer of the program: the file it writes and how it is asked to write it. `fails`
// runs it under a failing disk and is true when the writer reported the failure.
struct Writer
{
    std::string name;
    QString fileName;
    std::function<bool(const QString& path)> write;      // true: written
    std::function<bool(const QString& path)> failsAsItShould;
};

class WriterFailureTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString picture;
    QString drawing;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Colours that change from pixel to pixel, so that every output is several pages long.
        QImage image(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
        picture = dir.filePath(QStringLiteral("inputs/picture.bmp"));
        QDir().mkpath(dir.filePath(QStringLiteral("inputs")));
        ASSERT_TRUE(WriteImageFile(picture, image, 100).ok());
        drawing = dir.filePath(QStringLiteral("inputs/drawing.dbr"));
        ASSERT_TRUE(CommandSucceeds({QStringLiteral("--import"), picture, drawing}));
    }

    Writer CommandLine(std::string name, QString fileName, QStringList args)
    {
        auto argsFor = [args](const QString& path) { return QStringList(args).replaceInStrings(QStringLiteral("OUT"), path); };
        return {std::move(name), std::move(fileName), [argsFor](const QString& path) { return CommandSucceeds(argsFor(path)); },
                [argsFor](const QString& path) { return CommandFailsWithAMessage(argsFor(path)); }};
    }

    static Writer Returning(std::string name, QString fileName, std::function<bool(const QString&)> write)
    {
        return {std::move(name), std::move(fileName), write, [write](const QString& path) { return !write(path); }};
    }

    std::vector<Writer> Writers()
    {
        const QImage rendered = QImage(picture);
        std::vector<Writer> writers{
            CommandLine("--import into a drawing", "drawing.dbr", {"--import", picture, "OUT", "--seed", "5"}),
            CommandLine("--export as PNG", "out.png", {"--export", "OUT", drawing}),
            CommandLine("--export as JPEG", "out.jpg", {"--export", "OUT", drawing, "--quality", "95"}),
            CommandLine("--export as BMP", "out.bmp", {"--export", "OUT", drawing}),
            CommandLine("--print-pdf", "out.pdf", {"--print-pdf", "OUT", drawing}),
            Returning("a PDF page", "page.pdf", [rendered](const QString& path) {
                return PrintedPage::WritePdf(path, rendered, 100, {}, PrintedPage::PdfPageLayout(QLocale::c())).ok();
            }),
            Returning("a colour history or shape state file", "colors.dch", [](const QString& path) {
                return PaletteFiles::WriteWholeFile(path, QByteArray(600, 'h'));
            }),
        };
        if (CanWriteVideo())
            writers.push_back(CommandLine("--movie as MP4", "movie.mp4", {"--movie", "OUT", drawing, "--fps", "5"}));
        return writers;
    }
};
} // namespace

// Every writer of the program meets a disk that fails at every step: the old file stays byte
// for byte, the writer says so (the command line with status 1 and a message), and no
// temporary file is left behind. Then, with the disk sound again, the write goes through.
TEST_F(WriterFailureTest, EveryWriterKeepsTheOldFileWhenAnyStepOfTheWriteFails)
{
    for (const Writer& writer : Writers()) {
        const QString folder = dir.filePath(QString::fromStdString(writer.name).replace(' ', '_'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(writer.fileName);
        if (writer.fileName == QLatin1String("drawing.dbr")) {
            ASSERT_TRUE(QFile::copy(drawing, path));
        }
        ASSERT_TRUE(writer.write(path)) << writer.name;
        const QByteArray old = Bytes(path);
        ASSERT_GT(old.size(), 100) << writer.name;
        for (const DiskFault fault : kEveryDiskFault) {
            SCOPED_TRACE(writer.name + ", " + DiskFaultName(fault));
            if (writer.fileName.endsWith(QLatin1String(".mp4"))
                && (fault == DiskFault::WriteFails || fault == DiskFault::ShortWrite))
                continue; // the encoder writes through its own library; the full disk stands for these
            bool failed = false;
            {
                const FailingDisk disk(fault, old.size());
                failed = writer.failsAsItShould(path);
            }
            EXPECT_TRUE(failed);
            EXPECT_EQ(Bytes(path), old);
            EXPECT_EQ(Entries(folder), QStringList{writer.fileName}) << "a temporary file was left behind";
        }
        EXPECT_TRUE(writer.write(path)) << writer.name;
    }
}

TEST_F(WriterFailureTest, RecoveryCopiesKeepThePreviousCopyWhenAnyStepFails)
{
    RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    ASSERT_TRUE(store.Begin());
    const RecoveryNote note{drawing, QStringLiteral("drawing.dbr"), QDateTime::currentDateTimeUtc()};
    const QByteArray first = Bytes(drawing);
    ASSERT_TRUE(store.Write(1, first, note));
    const QString session = QDir(dir.filePath(QStringLiteral("recovery"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    const QString folder = dir.filePath(QStringLiteral("recovery/") + session);
    const QStringList before = Entries(folder);
    for (const DiskFault fault : kEveryDiskFault) {
        SCOPED_TRACE(DiskFaultName(fault));
        bool written = true;
        {
            const FailingDisk disk(fault, first.size());
            written = store.Write(1, first + QByteArray(4000, 'x'), note);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Bytes(folder + QStringLiteral("/1.dbr")), first);
        EXPECT_EQ(Entries(folder), before);
    }
}

namespace
{
// A real file system of a few hundred kilobytes (tmpfs), mounted while the object lives;
// invalid where the test may not mount one.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }

    // Fills the disk until only `free` bytes (whole pages) are left.
    bool LeaveFree(qint64 free)
    {
        struct statvfs info{};
        if (statvfs(QFile::encodeName(m_folder).constData(), &info) != 0)
            return false;
        const qint64 available = qint64(info.f_bavail) * qint64(info.f_bsize);
        QFile filler(m_folder + QStringLiteral("/filler"));
        return filler.open(QIODevice::WriteOnly)
               && filler.write(QByteArray(std::max<qint64>(0, available - free), 'f')) >= 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};
} // namespace

// On a real disk that runs out of room half-way through the new file (no injected fault,
// the kernel's own "no space left"), every writer keeps the old file and says so.
TEST_F(WriterFailureTest, OnASmallFullDiskEveryWriterKeepsTheOldFile)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const QString reference = dir.filePath(QStringLiteral("reference-") + writer.fileName);
        if (writer.fileName == QLatin1String("drawing.dbr")) {
            ASSERT_TRUE(QFile::copy(drawing, reference));
        }
        ASSERT_TRUE(writer.write(reference));
        const qint64 size = QFileInfo(reference).size();

        const QString folder = dir.filePath(QStringLiteral("disk"));
        SmallDisk disk(folder);
        if (!disk.Mounted())
            GTEST_SKIP() << "no rights to mount a small disk here";
        const QString path = folder + u'/' + writer.fileName;
        if (writer.fileName == QLatin1String("drawing.dbr")) {
            ASSERT_TRUE(QFile::copy(drawing, path));
        }
        ASSERT_TRUE(writer.write(path));
        const QByteArray old = Bytes(path);
        ASSERT_TRUE(disk.LeaveFree(size / 2 / 4096 * 4096));
        EXPECT_TRUE(writer.failsAsItShould(path));
        EXPECT_EQ(Bytes(path), old);
        QStringList expected{writer.fileName, QStringLiteral("filler")};
        expected.sort();
        EXPECT_EQ(Entries(folder), expected) << "a temporary file was left behind";
    }
}
