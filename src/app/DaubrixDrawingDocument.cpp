/*
 * Wraps a CDaubrixDoc for the file commands and acts as its background host, so the model's
 * background picture passes through here. While no view is attached, the JPEG bytes read from a
 * file are kept and handed back unchanged on save. Once SetViewHost gives a view, the kept bytes
 * are decoded there, and later encoding asks the view.
 */
#include "app/DaubrixDrawingDocument.h"

#include "app/ImageErrorMessages.h"
#include "view/CanvasBackgroundHost.h"

DaubrixDrawingDocument::DaubrixDrawingDocument(ShapeTable& shapes, bool lowColor,
                                               MessageSink report)
    : m_doc(shapes), m_report(report)
{
    // m_report already holds a copy from the initializer list, so moving the sink into the records
    // leaves both with it.
    m_doc.Records().SetMessageSink(std::move(report));
    m_doc.SetLowColorMode(lowColor);
    m_doc.SetBackgroundHost(this);
}

void DaubrixDrawingDocument::SetViewHost(CanvasBackgroundHost* view)
{
    m_view = view;
    // Nothing to hand over when the view is detached (null), when there is no background, or when
    // no bytes were kept.
    if (!m_view || !m_doc.HasBackgroundImage() || m_keptJpeg.isEmpty())
        return;
    const ImageStatus read = m_view->DecodeBackgroundJpeg(m_keptJpeg);
    if (read.ok())
        return;
    // A stored picture that cannot be read: say why, and the drawing goes on without it,
    // so the menus and a later save agree with what is shown.
    m_doc.SetBackgroundImage(false);
    m_keptJpeg.clear();
    if (const UserMessage failure = ImageErrorMessage(read); !failure.text.isEmpty() && m_report)
        m_report(failure);
}

void DaubrixDrawingDocument::InitNew(QSize size)
{
    m_doc.NewDrawing(size.width(), size.height());
}

QSize DaubrixDrawingDocument::Size() const
{
    return QSize(m_doc.Records().DrawingWidth(), m_doc.Records().DrawingHeight());
}

SavedDrawing DaubrixDrawingDocument::Write()
{
    return m_doc.Save();
}

LoadError DaubrixDrawingDocument::Read(const QByteArray& bytes)
{
    return m_doc.Load(bytes);
}

QByteArray DaubrixDrawingDocument::EncodeBackgroundJpeg()
{
    // Without a view, the bytes last read are written back exactly as they came.
    return m_view ? m_view->EncodeBackgroundJpeg() : m_keptJpeg;
}

bool DaubrixDrawingDocument::DecodeBackgroundJpeg(const QByteArray& jpeg, UserMessage& failure)
{
    // Kept even when a view takes them, so a later detach still leaves bytes to write back.
    m_keptJpeg = jpeg;
    // With no view, decoding waits for SetViewHost, so the read counts as a success here.
    if (!m_view)
        return true;
    const ImageStatus read = m_view->DecodeBackgroundJpeg(jpeg);
    failure = ImageErrorMessage(read);
    return read.ok();
}
