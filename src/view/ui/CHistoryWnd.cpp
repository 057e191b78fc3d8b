/*
 * Keeps the Drawing History tool window showing one session's history slider and sends the user's
 * moves back to that session. Binding a session installs an onRepaint callback that calls
 * ShowSlider, which copies range, position and ticks from the session's slider model, with
 * m_showing set so the resulting valueChanged is ignored. While the thumb is held, values go
 * through Scrub, and an application-wide event filter watches for Esc to call the drag off. Other
 * value changes, and the section buttons, go through History and are applied at once. Typed
 * characters are passed on through characterTyped.
 */
#include "view/ui/CHistoryWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "view/DrawingSession.h"
#include "view/ui/CHistorySlider.h"
#include "view/ui/SectionIcons.h"

namespace {

QToolButton* SectionButton(const QString& name)
{
    auto* button = new QToolButton;
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    // The buttons never take the keyboard focus, so a click leaves the focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(12, 12));
    button->setFixedSize(18, 20);
    return button;
}

} // namespace

CHistoryWnd::CHistoryWnd(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_slider(new CHistorySlider)
    , m_previous(SectionButton(tr("Previous section")))
    , m_next(SectionButton(tr("Next section")))
{
    setWindowTitle(tr("Drawing History"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_slider, 1);
    PaintIcons();
    // The filter lets characters typed on the slider be forwarded before the slider handles them.
    m_slider->installEventFilter(this);
    connect(m_slider, &QSlider::valueChanged, this, &CHistoryWnd::SliderValueChanged);
    connect(m_slider, &QSlider::sliderPressed, this, &CHistoryWnd::SliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &CHistoryWnd::SliderReleased);
    connect(m_previous, &QToolButton::clicked, this, [this] { StepSection(false); });
    connect(m_next, &QToolButton::clicked, this, [this] { StepSection(true); });
    // Starts with no drawing: the window is disabled and the slider empty.
    SetSession(nullptr);
}

CHistoryWnd::~CHistoryWnd()
{
    // The callback is cleared so the session never calls into a destroyed window.
    if (m_session)
        m_session->Slider().onRepaint = {};
}

QSize CHistoryWnd::sizeHint() const { return QSize(240, QWidget::sizeHint().height()); }

void CHistoryWnd::SetSession(DrawingSession* session)
{
    // A drag under way belongs to the drawing it began on: it is called off.
    if (m_slider->isSliderDown())
        CancelDrag();
    if (m_session)
        m_session->Slider().onRepaint = {};
    m_session = session;
    if (m_session)
        m_session->Slider().onRepaint = [this] { ShowSlider(); };
    setEnabled(m_session != nullptr);
    ShowSlider();
}

void CHistoryWnd::ShowSlider()
{
    // Set while the slider is filled in, so SliderValueChanged ignores the signals this raises.
    m_showing = true;
    if (m_session) {
        const HistorySlider& model = m_session->Slider();
        m_slider->setRange(model.Minimum(), model.Maximum());
        m_slider->setValue(model.Position());
        m_slider->SetTicks(model.Ticks());
    } else {
        m_slider->setRange(0, 0);
        m_slider->SetTicks({});
    }
    m_showing = false;
}

void CHistoryWnd::SliderValueChanged(int value)
{
    if (m_showing || !m_session)
        return;
    // While the thumb is dragged it snaps to the ends of strokes; a key or a click on the
    // track snaps and then takes effect at once, like a release.
    if (m_slider->isSliderDown()) {
        const int snapped = m_session->Scrub().Drag(value);
        // The blocker stops the snapped setValue from coming back into this slot.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(snapped);
        return;
    }
    // Outside a drag the value is snapped and applied at once, then the slider is reset from the
    // model.
    m_session->History().ReleaseSlider(m_session->History().SnapWhileDragging(value));
    ShowSlider();
}

void CHistoryWnd::SliderPressed()
{
    // Esc may come to whichever window has the keyboard while the thumb is held.
    qApp->installEventFilter(this);
}

void CHistoryWnd::SliderReleased()
{
    qApp->removeEventFilter(this);
    if (!m_session)
        return;
    // The drag is applied where the thumb was let go.
    m_session->Scrub().Release(m_slider->value());
    ShowSlider();
}

void CHistoryWnd::CancelDrag()
{
    qApp->removeEventFilter(this);
    // Scrub's Cancel puts the drawing back as it was before the drag.
    if (m_session)
        m_session->Scrub().Cancel();
    // The slider lets go of the thumb as on a release; the drawing has been put back already.
    {
        // Signals are blocked, so the synthetic release raises no sliderReleased and no Scrub
        // Release.
        const QSignalBlocker block(m_slider);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(m_slider, &release);
        m_slider->setSliderDown(false);
    }
    ShowSlider();
}

void CHistoryWnd::StepSection(bool forward)
{
    if (!m_session)
        return;
    if (forward)
        m_session->History().NextSection();
    else
        m_session->History().PreviousSection();
    ShowSlider();
}

bool CHistoryWnd::ForwardCharacter(const QKeyEvent& event)
{
    // Keys with no text, such as arrows and page keys, are not forwarded.
    if (event.text().isEmpty())
        return false;
    emit characterTyped(event.text());
    return true;
}

bool CHistoryWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Checked for any watched object, since the application-wide filter is installed during a
    // drag.
    if (event->type() == QEvent::KeyPress && m_slider->isSliderDown()
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelDrag();
        return true;
    }
    // Characters reach the slider first (Tab included, before focus moves): pass them on;
    // the arrows and page keys still move the slider.
    if (watched == m_slider && event->type() == QEvent::KeyPress && ForwardCharacter(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CHistoryWnd::keyPressEvent(QKeyEvent* event)
{
    if (!ForwardCharacter(*event))
        QWidget::keyPressEvent(event);
}

void CHistoryWnd::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window only hidden.
    event->ignore();
    hide();
    emit closed();
}

void CHistoryWnd::changeEvent(QEvent* event)
{
    // The icons are drawn in the palette's button text colour, so a new palette redraws them.
    if (event->type() == QEvent::PaletteChange)
        PaintIcons();
    QWidget::changeEvent(event);
}

void CHistoryWnd::PaintIcons()
{
    const QColor ink = palette().color(QPalette::Active, QPalette::ButtonText);
    m_previous->setIcon(SectionStepIcon(SectionStep::Previous, ink));
    m_next->setIcon(SectionStepIcon(SectionStep::Next, ink));
}
