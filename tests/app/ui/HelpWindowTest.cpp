/*
 * Tests the help window CHelpDlg and HelpRequests, which turns help keys and links into topic
 * requests. CHelpDlg browses a folder of HTML pages, opening at index.html and moving to a page
 * with ShowTopic, with the browser's own back and forward history. A help folder that does not
 * exist shows a not-found text instead of failing. HelpRequests watches a main window and hands
 * each requested topic to a callback. F1 in a dialog maps the dialog's title to a page, with
 * index.html for unknown titles, and a clicked What's This? link passes its target straight
 * through.
 */
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThisClickedEvent>
#include <gtest/gtest.h>

#include "app/ui/CHelpDlg.h"
#include "app/ui/HelpRequests.h"

namespace
{
// Folder of the manual pages under the source tree given at build time; pages are named relative
// to it, so the trailing slash matters.
const QString kHelp = QStringLiteral(DAUBRIX_SOURCE_DIR "/resources/help/");

// Joins the file name and any fragment, so a source ending in modes.html#lines gives
// "modes.html#lines" and one ending in index.html gives "index.html".
QString Page(const CHelpDlg& help)
{
    return help.Browser()->source().fileName() + (help.Browser()->source().hasFragment()
                                                      ? u'#' + help.Browser()->source().fragment()
                                                      : QString());
}

void PressF1(QWidget& target)
{
    // Sent synchronously, so any request is already recorded when this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
}
} // namespace

TEST(HelpWindow, OpensAtTheContentsAndGoesBackAndForwardBetweenTopics)
{
    CHelpDlg help(kHelp);
    EXPECT_EQ(Page(help), QStringLiteral("index.html"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Daubrix Help: Contents"));
    help.ShowTopic(QStringLiteral("modes.html#lines"));
    EXPECT_EQ(Page(help), QStringLiteral("modes.html#lines"));
    help.Browser()->backward();
    EXPECT_EQ(Page(help), QStringLiteral("index.html"));
    help.Browser()->forward();
    EXPECT_EQ(Page(help), QStringLiteral("modes.html#lines"));
}

TEST(HelpWindow, AMissingManualSaysSoAndStaysUsable)
{
    CHelpDlg help(QStringLiteral("/nonexistent/help/"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("was not found")));
    help.ShowTopic(QStringLiteral("modes.html"));
    // Even without a manual, asking for a topic shows text that names it.
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("modes.html")));
}

// F1 in a dialog asks for that dialog's page once, though the key travels through its
// parents; a link in a What's This? text asks for its section; F1 in the main window is
// left to its Help Topics command.
TEST(HelpRequests, F1InADialogAndWhatsThisLinksAskForTheirTopics)
{
    QMainWindow main;
    QStringList asked;
    // Collects every requested topic in order.
    HelpRequests requests(main, [&](const QString& topic) { asked << topic; });

    QDialog dialog(&main);
    dialog.setWindowTitle(QStringLiteral("Import Image"));
    auto* field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    field->setFocus();
    // The key starts at the field and travels up through the dialog and the main window, yet
    // exactly one entry is expected.
    PressF1(*field);
    EXPECT_EQ(asked, QStringList{QStringLiteral("import.html")});

    dialog.setWindowTitle(QStringLiteral("Some other question"));
    PressF1(*field);
    EXPECT_EQ(asked.last(), QStringLiteral("index.html")) << "an unknown dialog gets the contents";

    // The link text is the topic itself, fragment included.
    QWhatsThisClickedEvent link(QStringLiteral("symmetry.html#polar"));
    QCoreApplication::sendEvent(&main, &link);
    EXPECT_EQ(asked.last(), QStringLiteral("symmetry.html#polar"));

    const qsizetype before = asked.size();
    dialog.hide();
    main.show();
    main.setFocus();
    // F1 aimed at the main window itself adds no request.
    PressF1(main);
    EXPECT_EQ(asked.size(), before);
}
