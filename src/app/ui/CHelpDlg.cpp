/*
 * Builds the manual window: a toolbar with Back, Forward and Home above a text browser and a Close
 * button. Back and Forward are enabled only while the browser reports history in that direction,
 * and the title follows the open page's title. ShowTopic splits a topic at '#' into page and
 * anchor, and shows a plain line of text instead of loading when the page file is missing.
 */
#include "app/ui/CHelpDlg.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ManualTopics.h"

CHelpDlg::CHelpDlg(const QString& helpFolder, QWidget* parent)
    : QDialog(parent, Qt::Window), m_folder(helpFolder)
{
    setWindowTitle(QStringLiteral("Daubrix Help"));
    m_browser = new QTextBrowser;
    m_browser->setOpenExternalLinks(true);

    auto* bar = new QToolBar;
    QAction* back = bar->addAction(QStringLiteral("&Back"), m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("&Forward"), m_browser, &QTextBrowser::forward);
    QAction* home = bar->addAction(QStringLiteral("&Home"), this,
                                   [this] { ShowTopic(QString::fromLatin1(ManualTopics::kContents)); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    home->setShortcut(QKeySequence(QStringLiteral("Alt+Home")));
    // Both start disabled; history is empty until the browser signals otherwise.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // The title names the page, so the window list tells which page is open.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString page = m_browser->documentTitle();
        setWindowTitle(page.isEmpty() ? QStringLiteral("Daubrix Help")
                                      : QStringLiteral("Daubrix Help: ") + page);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    // Wide enough for the manual's pictures without a sideways scroll, within the screen.
    QSize size(860, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
    m_browser->setFocus();
    ShowTopic(QString::fromLatin1(ManualTopics::kContents));
}

void CHelpDlg::ShowTopic(const QString& topic)
{
    // "modes.html#lines" gives page "modes.html" and anchor "lines"; with no '#' the anchor is
    // empty.
    const QString page = topic.section(QLatin1Char('#'), 0, 0);
    const QString anchor = topic.section(QLatin1Char('#'), 1);
    const QString path = m_folder + page;
    // A missing page replaces the browser's text with the message instead of loading anything.
    if (!QFileInfo::exists(path)) {
        m_browser->setPlainText(QStringLiteral("The help file %1 was not found.").arg(path));
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
}
