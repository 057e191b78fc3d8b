/*
 * Builds one window's canvas, then the editor bound to that canvas, then the history scrub bound
 * to both. The scrub repaints through m_invalidate, which does nothing until the window sets it.
 */
#include "view/DrawingSession.h"

#include "model/CDaubrixDoc.h"

DrawingSession::DrawingSession(CDaubrixDoc& doc, const DrawingTools& tools)
    : m_canvas(doc, tools.shapes), m_editor(doc, tools, m_canvas), m_scrub(m_canvas, m_editor, [this] {
          if (m_invalidate)
              m_invalidate();
      })
{
    m_canvas.Keyframes().ShareBudget(tools.keyframes);
}

DrawingSession::~DrawingSession() = default;

void DrawingSession::InitialUpdate()
{
    m_editor.ResetCenter();
    m_canvas.InitialUpdate();
}
