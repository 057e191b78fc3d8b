/*
 * Writes and reads one glob's stored form: x and y as 16-bit numbers, then the shape as one byte,
 * which schema 1 lacks.
 */
#include "model/CGlob.h"

#include "model/ByteReader.h"
#include "model/ByteWriter.h"

void CGlob::Store(ByteWriter& out) const
{
    out.WriteI16(x);
    out.WriteI16(y);
    out.WriteU8(shape);
}

bool CGlob::Load(ByteReader& in, int schema, int shapeCount)
{
    if (schema != 1 && schema != 2)
        return false;
    std::uint8_t storedShape = 0;
    // Schema 1 has no shape byte, so its globs get shape 0.
    const bool read = in.ReadI16(x) && in.ReadI16(y) && (schema == 1 || in.ReadU8(storedShape));
    // Set even when a read failed. For example, a stored shape 7 with 5 shapes becomes 0.
    shape = storedShape < shapeCount ? storedShape : 0;
    return read;
}
