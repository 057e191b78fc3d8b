#pragma once

#include <memory>

#include <QPointer>

class CHelpDlg;
class CommandRegistry;
class HelpRequests;
class QWidget;
struct FrameContext;

// The Help family: Tip of the Day, the manual, What's This and the About box.
class HelpCommands final
{
public:
    HelpCommands(CommandRegistry& registry, FrameContext& context, QWidget& frame);
    ~HelpCommands();

    // Opens the manual at a topic ("modes.html#lines"). Over a modal dialog the manual opens
    // in a window of that dialog, so that it can be read while the dialog waits.
    void ShowTopic(const QString& topic);

private:
    void Register(CommandRegistry& registry);
    void OnTipOfTheDay();
    void OnAbout();
    CHelpDlg* HelpWindow();

    FrameContext& m_context;
    QWidget& m_frame;
    QPointer<CHelpDlg> m_help;       // the frame's own, kept between uses
    QPointer<CHelpDlg> m_dialogHelp; // one opened over a modal dialog, gone with it
    std::unique_ptr<HelpRequests> m_requests;
};
