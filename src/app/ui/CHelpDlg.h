#pragma once

#include <QDialog>

class QAction;
class QTextBrowser;

// The manual that comes with the program, in a window of its own with Back, Forward and Home.
class CHelpDlg final : public QDialog
{
    Q_OBJECT

public:
    // helpFolder holds the pages (index.html is the contents); it ends in '/'.
    CHelpDlg(const QString& helpFolder, QWidget* parent = nullptr);

    // Shows a page of the manual, "modes.html#lines" or "index.html"; a page that is not
    // there shows a line saying so, and the window stays usable.
    void ShowTopic(const QString& topic);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QString m_folder;
    QTextBrowser* m_browser = nullptr;
};
