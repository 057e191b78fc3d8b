#pragma once

#include <functional>

#include <QObject>

// Turns the user's requests for help outside the Help menu into manual topics: F1 in a dialog
// or palette asks for that window's page, a link in a What's This? text for its section.
class HelpRequests final : public QObject
{
    Q_OBJECT

public:
    using ShowTopic = std::function<void(const QString& topic)>;

    // Watches the whole application; mainWindow's own F1 is its Help Topics command.
    HelpRequests(QWidget& mainWindow, ShowTopic show);
    ~HelpRequests() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnF1(QWidget& receiver);

    QWidget& m_main;
    ShowTopic m_show;
};
