/*
 * Registers the three colour-drift commands and the background-colour command, each as a run
 * action plus an update action that sets its button's state. The three drift commands share one
 * pair of lambdas, told apart only by the channel each captures. Running a drift command passes
 * that channel, the Ctrl key state, the shared drift state, the current shape's colour and the
 * random generator to the drift dialog. The background command acts only when a drawing view is
 * active.
 */
#include "app/ui/ColorDriftCommands.h"

#include <QAction>

#include "app/CommandTable.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/CtrlKeyHeld.h"
#include "app/ui/WorkspaceViews.h"
#include "color/AutoChange.h"
#include "color/ui/CAutoChangeDlg.h"
#include "shapes/ShapeTable.h"
#include "edit/PaletteLink.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

// Registration happens during construction, and the lambdas capture this, so the object must
// outlive the registry entries it adds.
ColorDriftCommands::ColorDriftCommands(CommandRegistry& registry, const WorkspaceViews& views,
                                       AutoChangeState& drift, ShapeTable& shapes,
                                       RandomGenerator& random, QWidget& dialogParent)
    : m_views(views), m_drift(drift), m_shapes(shapes), m_random(random),
      m_dialogParent(dialogParent)
{
    Register(registry);
}

void ColorDriftCommands::Register(CommandRegistry& registry)
{
    const std::pair<CommandId, AutoChannel> drift[] = {
        {AutoChangeHue, AutoChannel::Hue}, {AutoChangeSat, AutoChannel::Saturation}, {AutoChangeVal, AutoChannel::Value}};
    for (const auto& [id, boundChannel] : drift) {
        const AutoChannel channel = boundChannel; // a lambda may capture a variable, not a binding
        registry.Add(
            id,
            [this, channel] {
                CAutoChangeDlg::RunCommand(channel, CtrlKeyHeld(), m_drift, m_shapes.Current().Color(),
                                           m_random, &m_dialogParent);
            },
            [this, channel](QAction& a) {
                m_views.EnableWhileActive(a);
                // Checked while the channel's drift is in any mode other than AutoOff.
                a.setChecked(m_drift.Channel(channel).mode != AutoOff);
            });
    }
    registry.Add(
        BackgroundColor,
        [this] {
            if (CDaubrixView* v = m_views.Active()) {
                const PaletteLink* palettes = v->Session().Tools().palettes;
                // Takes the colour from the palette link's colours window when the session has a
                // palette link, and otherwise falls back to the current shape's colour.
                v->Session().SetBackgroundColor(palettes ? palettes->ColorsWindowColor()
                                                         : m_shapes.Current().Color());
                v->Refresh();
            }
        },
        [this](QAction& a) { m_views.EnableWhileActive(a); });
}
