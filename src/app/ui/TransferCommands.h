#pragma once

#include "edit/TransferStores.h"
#include "edit/ui/CRunChoiceDlg.h"

class CDaubrixView;
class CommandRegistry;
class QString;
class QWidget;
class StatusSink;
class WorkspaceViews;
struct DrawingModes;
struct TransferStores;

// The transfers family: Cut, Copy and Paste through the program's own clipboard, Define
// Pattern and Pattern mode, each asking its one question first.
class TransferCommands final
{
public:
    TransferCommands(CommandRegistry& registry, const WorkspaceViews& views, TransferStores& stores,
                     DrawingModes& modes, QWidget& dialogParent, StatusSink& status);

private:
    void RegisterClipboard(CommandRegistry& registry);
    void RegisterPattern(CommandRegistry& registry);
    void RunCut();
    void RunCopy();
    void RunPaste();
    void RunDefinePattern();
    void TogglePattern();
    void ShowChange(CDaubrixView& view);
    // The active view, when it has a glob before its history position to take.
    CDaubrixView* TakingView() const;
    CDaubrixView* AskForRun(const CRunChoiceDlg::Question& question, RunRange& range, const QString& command);
    // The range chosen holds no glob: nothing changed, and the status bar says why.
    void ReportNothingTaken(const QString& command);

    const WorkspaceViews& m_views;
    TransferStores& m_stores;
    DrawingModes& m_modes;
    QWidget& m_dialogParent;
    StatusSink& m_status;
};
