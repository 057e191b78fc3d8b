/*
 * Reads a drawing file in order: the signature, the header with its sections, the glob and
 * colour-change records, then the background picture. Reading stops at the first failure. The
 * sections are checked against the glob count once the records are in. The results go into the
 * caller's DrawingContents, which the document adopts only on success.
 */
#include "model/DrawingFileReader.h"

#include <new>

#include "model/ByteReader.h"
#include "model/DrawingFileFormat.h"
#include "model/ObjectArchiveReader.h"

bool DrawingFileReader::Read(const QByteArray& bytes, DrawingContents& out) const
{
    ByteReader in(bytes);
    // && stops at the first part that fails, so later parts are never read from misplaced bytes.
    return ReadSignature(in) && ReadHeader(in, out) && ReadRecords(in, out)
           && SectionsFit(out.sections, qsizetype(out.globs.size())) && ReadBackground(in, out);
}

// The history slider and the section buttons step between these numbers: each must be a
// glob count of this drawing, and the boundaries must rise.
bool DrawingFileReader::SectionsFit(const Sections& sections, qsizetype globCount)
{
    // With 50 globs, base 0 and boundaries 10, 30, 50 fit; boundaries 10, 10 or 60 do not.
    if (sections.base < 0 || sections.base > globCount)
        return false;
    for (int i = 0; i < sections.count; ++i) {
        const int boundary = sections.boundaries[size_t(i)];
        if (boundary < 0 || boundary > globCount || (i > 0 && boundary <= sections.boundaries[size_t(i - 1)]))
            return false;
    }
    return true;
}

bool DrawingFileReader::ReadSignature(ByteReader& in)
{
    const QByteArray signature = DrawingFileFormat::kSignature;
    std::uint8_t length = 0;
    QByteArray text;
    // A length byte and then that many bytes. The length is compared before the text is read, so a
    // wrong length reads nothing further.
    return in.ReadU8(length) && length == signature.size() && in.ReadBytes(length, text) && text == signature;
}

bool DrawingFileReader::ReadHeader(ByteReader& in, DrawingContents& out)
{
    std::int32_t width = 0, height = 0, printSize = 0;
    std::uint32_t color = 0;
    // In the file the sections sit between the size and the colour.
    if (!in.ReadI32(width) || !in.ReadI32(height) || !ReadSections(in, out.sections) || !in.ReadU32(color)
        || !in.ReadI32(printSize))
        return false;
    if (width < kMinSize || width > kMaxSize || height < kMinSize || height > kMaxSize)
        return false;
    out.width = width;
    out.height = height;
    out.backgroundColor = color;
    // Printing divides by it; a drawing with a nonsense value prints at the usual size.
    out.printSize = printSize > 0 ? printSize : kDefaultPrintSize;
    return true;
}

bool DrawingFileReader::ReadSections(ByteReader& in, Sections& sections)
{
    std::int32_t count = 0;
    std::int32_t base = 0;
    // The count is bounded before any boundary is read, so the fixed boundaries array cannot be
    // overrun. The base is checked later by SectionsFit.
    if (!in.ReadI32(count) || !in.ReadI32(base) || count < 0 || count > Sections::kMaxBoundaries)
        return false;
    sections.count = count;
    sections.base = base;
    for (int i = 0; i < count; ++i) {
        if (!in.ReadI32(sections.boundaries[size_t(i)]))
            return false;
    }
    return true;
}

bool DrawingFileReader::ReadRecords(ByteReader& in, DrawingContents& out) const
{
    ObjectArchiveReader archive(in, m_shapeCount);
    return archive.ReadGlobs(out.globs) && archive.ReadColorChanges(out.changes);
}

bool DrawingFileReader::ReadBackground(ByteReader& in, DrawingContents& out) const
{
    // Unread does not even read the flag, so whatever follows the records goes unchecked.
    if (m_background == BackgroundReading::Unread)
        return true;
    std::int32_t flag = 0;
    if (!in.ReadI32(flag))
        return false;
    if (flag == 0)
        return true;
    std::uint32_t length = 0;
    // The length is checked against the bytes left before anything is allocated.
    if (!in.ReadU32(length) || !in.Has(qsizetype(length)))
        return false;
    if (m_background == BackgroundReading::Skip)
        return in.Skip(qsizetype(length));
    try {
        out.hasBackground = in.ReadBytes(qsizetype(length), out.backgroundJpeg);
        return out.hasBackground;
    } catch (const std::bad_alloc&) {
        // Running out of memory while copying drops only the picture. The rest of the drawing
        // still loads, and the flag lets the document say so.
        out.backgroundDropped = true;
        return true;
    }
}
