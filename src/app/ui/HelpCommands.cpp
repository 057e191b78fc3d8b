/*
 * Serves the Help menu and answers help asked for anywhere else in the program. The constructor
 * registers the four Help commands and builds a HelpRequests filter whose topics go through
 * ShowTopic, the same path Help Topics uses. HelpWindow picks the CHelpDlg that shows the manual:
 * the one kept for the frame, or one owned by the modal dialog that is open, so the manual can be
 * read while that dialog waits.
 */
#include "app/ui/HelpCommands.h"

#include <QApplication>
#include <QSettings>
#include <QWhatsThis>

#include "app/ManualTopics.h"
#include "app/ui/CAboutDlg.h"
#include "app/ui/CHelpDlg.h"
#include "app/ui/CTipDlg.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/FrameContext.h"
#include "app/ui/HelpRequests.h"

using enum CommandId;

HelpCommands::HelpCommands(CommandRegistry& registry, FrameContext& context, QWidget& frame)
    : m_context(context), m_frame(frame)
{
    Register(registry);
    // Built after Register. Its callback captures this, which is safe only because this object
    // owns it through m_requests, so it cannot outlive this object.
    m_requests = std::make_unique<HelpRequests>(frame, [this](const QString& topic) { ShowTopic(topic); });
}

HelpCommands::~HelpCommands() = default;

void HelpCommands::Register(CommandRegistry& registry)
{
    registry.Add(TipOfTheDay, [this] { OnTipOfTheDay(); }, CommandRegistry::AlwaysEnabled);
    registry.Add(HelpTopics, [this] { ShowTopic(QString::fromLatin1(ManualTopics::kContents)); },
                 CommandRegistry::AlwaysEnabled);
    // What's This mode keeps no state here; a link clicked in its text reaches ShowTopic through
    // HelpRequests.
    registry.Add(ContextHelp, [] { QWhatsThis::enterWhatsThisMode(); },
                 CommandRegistry::AlwaysEnabled);
    registry.Add(About, [this] { OnAbout(); }, CommandRegistry::AlwaysEnabled);
}

void HelpCommands::OnTipOfTheDay()
{
    QSettings store(QStringLiteral("Zentrik"), QStringLiteral("Daubrix"));
    CTipDlg dialog(m_context.programFolder + QStringLiteral("tips.txt"), store, &m_frame);
    m_context.runModal(dialog);
}

void HelpCommands::ShowTopic(const QString& topic)
{
    CHelpDlg* help = HelpWindow();
    help->ShowTopic(topic);
    // Show, raise and activate bring forward a help window that already exists but is hidden or
    // covered, as well as a new one.
    help->show();
    help->raise();
    help->activateWindow();
}

CHelpDlg* HelpCommands::HelpWindow()
{
    const QString folder = m_context.programFolder + QStringLiteral("help/");
    QWidget* modal = QApplication::activeModalWidget();
    // When the active modal window is one of the help windows itself, no further help window is
    // made over it; the frame's own window is used instead.
    if (modal && modal != m_help && modal != m_dialogHelp) {
        // A new dialog help window is made when there is none or the existing one belongs to
        // another modal dialog. Parenting it to the modal dialog removes it with that dialog, and
        // WA_DeleteOnClose removes it on close. Either way the QPointer reads null, so the next
        // request builds a fresh one.
        if (!m_dialogHelp || m_dialogHelp->parentWidget() != modal) {
            m_dialogHelp = new CHelpDlg(folder, modal);
            m_dialogHelp->setAttribute(Qt::WA_DeleteOnClose);
        }
        return m_dialogHelp;
    }
    if (!m_help) {
        m_help = new CHelpDlg(folder, &m_frame);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_help;
}

void HelpCommands::OnAbout()
{
    CAboutDlg dialog(&m_frame);
    m_context.runModal(dialog);
}
