/*
 * Checks the HTML manual in the source tree against the program. The reference page must equal the
 * one ManualReference generates, and every local link and picture must lead to an existing file
 * and anchor. Every PNG in the pictures folder must be used on some page, and every command must
 * have a topic that leads somewhere. Broken is the shared test of a single link: it splits off the
 * anchor, keeps links inside the manual's folder, and looks the anchor up in the page's id and
 * name attributes.
 */
#include <map>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/CommandTable.h"
#include "app/ManualReference.h"
#include "app/ManualTopics.h"

namespace
{
// The manual as committed, not the copy beside the program, so a stale page is caught.
const QString kHelp = QStringLiteral(DAUBRIX_SOURCE_DIR "/resources/help/");

// An unreadable file gives an empty string, so its anchors are never found and a comparison with
// it fails.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Pages()
{
    return QDir(kHelp).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

bool HasAnchor(const QString& page, const QString& anchor)
{
    // The anchor is escaped so that characters such as a dot match literally in the regular
    // expression.
    const QString html = Read(kHelp + page);
    const QString quoted = QRegularExpression::escape(anchor);
    return html.contains(QRegularExpression(QStringLiteral("\\b(id|name)=\"%1\"").arg(quoted)));
}

// Why a link from the manual's folder does not lead anywhere; empty when it does.
QString Broken(const QString& link)
{
    // For "modes.html#lines" the file is "modes.html" and the anchor is "lines"; with no '#', the
    // anchor is empty and only the file is checked.
    const QString file = link.section(QLatin1Char('#'), 0, 0);
    const QString anchor = link.section(QLatin1Char('#'), 1);
    // An empty file name, ".." or an absolute path would lead outside the manual's folder and are
    // refused before any file is looked up.
    if (file.isEmpty() || file.contains(QStringLiteral("..")) || QFileInfo(file).isAbsolute())
        return QStringLiteral("not a page of the manual");
    if (!QFileInfo::exists(kHelp + file))
        return QStringLiteral("no such file");
    if (!anchor.isEmpty() && !HasAnchor(file, anchor))
        return QStringLiteral("no such anchor");
    return {};
}
} // namespace

TEST(Manual, ReferencePageIsTheOneTheCommandTableMakes)
{
    const QString committed = Read(kHelp + QString::fromLatin1(ManualReference::kPage));
    // The failure message names the tool that rewrites the page from the command table.
    EXPECT_EQ(committed.toStdString(), ManualReference::Page().toStdString())
        << "run: build/bin/make_manual_reference resources/help";
    for (const ManualReference::Picture& picture : ManualReference::Pictures())
        EXPECT_TRUE(QFileInfo::exists(kHelp + picture.path)) << picture.path.toStdString();
}

// Every link and picture of every page leads to a file of the manual (and its anchor); every
// picture in the folder is shown somewhere, so none is carried along for nothing.
TEST(Manual, EveryLinkAndPictureResolvesAndEveryPictureIsUsed)
{
    ASSERT_TRUE(Pages().contains(QStringLiteral("index.html")));
    // The second capture is the quoted value of any href or src attribute.
    const QRegularExpression attribute(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
    std::set<QString> used;
    for (const QString& page : Pages()) {
        const QString html = Read(kHelp + page);
        for (const auto& match : attribute.globalMatch(html)) {
            QString link = match.captured(2);
            // Links to the web are not followed; only files of the manual are checked.
            if (link.startsWith(QStringLiteral("https://")) || link.startsWith(QStringLiteral("http://")))
                continue;
            // A link to an anchor on the same page is given the page's name, so Broken can find
            // the file.
            if (link.startsWith(QLatin1Char('#')))
                link = page + link;
            const QString why = Broken(link);
            EXPECT_TRUE(why.isEmpty()) << page.toStdString() << ": " << link.toStdString() << ": "
                                       << why.toStdString();
            // Cleaned so that a link such as "pictures/./a.png" matches the relative path the
            // directory walk gives for the same picture.
            used.insert(QDir::cleanPath(link.section(QLatin1Char('#'), 0, 0)));
        }
    }
    QDirIterator pictures(kHelp + QStringLiteral("pictures"), {QStringLiteral("*.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        // Relative to the help folder, as links are, for example "pictures/x.png".
        const QString path = QDir(kHelp).relativeFilePath(pictures.next());
        EXPECT_TRUE(used.count(path)) << path.toStdString() << " is shown on no page";
    }
}

TEST(Manual, EveryCommandAndDialogTopicIsASectionOfTheManual)
{
    for (const CommandInfo& info : CommandTable::Commands())
        EXPECT_FALSE(ManualTopics::ForCommand(info.id).isEmpty()) << info.tooltip << " has no topic";
    for (const QString& topic : ManualTopics::AllTopics())
        EXPECT_TRUE(Broken(topic).isEmpty()) << topic.toStdString() << ": " << Broken(topic).toStdString();
}

TEST(Manual, WhatsThisOfACommandIsItsPromptAndALinkToItsSection)
{
    const CommandInfo* lines = CommandTable::Find(CommandId::Lines);
    ASSERT_NE(lines, nullptr);
    const QString text = ManualTopics::WhatsThis(*lines);
    EXPECT_TRUE(text.contains(QString::fromUtf8(lines->prompt))) << text.toStdString();
    // The link is to the page and anchor of the Lines section, written the way the manual writes
    // its own links.
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"modes.html#lines\""))) << text.toStdString();
}
