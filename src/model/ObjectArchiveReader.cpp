/*
 * Reads the glob and colour-change lists of a drawing archive. Each list is a count followed by
 * tagged entries. A tag either declares a class by name and schema, or refers to one declared
 * earlier. Class numbers and object numbers are drawn in order of appearance from one running
 * counter, so they line up with the writer's. Only the first error is kept in m_error; it ends the
 * current read and empties its list, and because it is never reset, every later read on the same
 * reader fails too.
 */
#include "model/ObjectArchiveReader.h"

#include "model/ByteReader.h"

#include <algorithm>

namespace {
// The fewest bytes one entry takes: a tag and the record's own fields (a schema-1 glob has
// x and y; a schema-1 colour change has nothing).
constexpr qsizetype kMinGlobBytes = 2 + 4;
constexpr qsizetype kMinColorChangeBytes = 2;
// Lists are reserved at most this far ahead and grow as records really arrive, so a count
// that lies costs no more memory than the records that are there.
constexpr std::uint32_t kReserveAhead = 64 * 1024;
// Names longer than this are refused as unknown before any name bytes are read.
constexpr std::uint16_t kMaxNameLength = 64;
} // namespace

bool ObjectArchiveReader::ReadGlobs(std::vector<CGlob>& globs)
{
    globs.clear();
    std::uint32_t count = 0;
    // The count is checked against the bytes remaining before anything is reserved.
    if (!ReadCount(count, kMinGlobBytes))
        return false;
    globs.reserve(std::min(count, kReserveAhead));
    int schema = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Every false return from ReadObjectTag has already recorded an error through Fail.
        if (!ReadObjectTag(ArchiveClass::Glob, schema))
            break;
        CGlob glob;
        if (!glob.Load(m_in, schema, m_shapeCount)) {
            // Tells a stream that ran dry apart from content that Load rejected.
            Fail(m_in.Failed() ? ArchiveError::EndOfData : ArchiveError::BadSchema);
            break;
        }
        globs.push_back(glob);
    }
    if (m_error != ArchiveError::None)
        globs.clear();
    return m_error == ArchiveError::None;
}

bool ObjectArchiveReader::ReadColorChanges(std::vector<CColorChange>& changes)
{
    changes.clear();
    std::uint32_t count = 0;
    if (!ReadCount(count, kMinColorChangeBytes))
        return false;
    changes.reserve(std::min(count, kReserveAhead));
    int schema = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!ReadObjectTag(ArchiveClass::ColorChange, schema))
            break;
        CColorChange change;
        if (!change.Load(m_in, schema)) {
            Fail(m_in.Failed() ? ArchiveError::EndOfData : ArchiveError::BadSchema);
            break;
        }
        changes.push_back(change);
    }
    if (m_error != ArchiveError::None)
        changes.clear();
    return m_error == ArchiveError::None;
}

bool ObjectArchiveReader::ReadCount(std::uint32_t& count, qsizetype minEntryBytes)
{
    std::uint16_t shortCount = 0;
    if (!m_in.ReadU16(shortCount))
        return Fail(ArchiveError::EndOfData);
    count = shortCount;
    // A 16-bit count equal to the escape value means a 32-bit count follows.
    if (shortCount == ArchiveTag::kLongCount && !m_in.ReadU32(count))
        return Fail(ArchiveError::EndOfData);
    // Division avoids overflowing count times size. With 600 bytes left and 6 bytes per glob, at
    // most 100 globs pass, and 101 fails.
    if (qsizetype(count) > m_in.Remaining() / minEntryBytes)
        return Fail(ArchiveError::EndOfData);
    return true;
}

bool ObjectArchiveReader::ReadObjectTag(ArchiveClass expected, int& schema)
{
    std::uint16_t tag = 0;
    if (!m_in.ReadU16(tag))
        return Fail(ArchiveError::EndOfData);
    std::uint32_t classNumber = 0;
    // A new-class tag declares the class here; any other tag must refer to a class already
    // declared.
    if (tag == ArchiveTag::kNewClass) {
        if (!ReadNewClass(classNumber))
            return false;
    } else if (!ReadClassNumber(tag, classNumber)) {
        return false;
    }
    ArchiveClass kind{};
    if (!FindClass(classNumber, kind))
        return Fail(ArchiveError::BadReference);
    if (kind != expected)
        return Fail(ArchiveError::WrongClass);
    // The schema is the one given when the class was declared, and Load uses it to pick the record
    // layout.
    schema = m_classes[size_t(kind)].schema;
    std::uint32_t objectNumber = 0;
    // Each object takes a number even though it is never used, so that later class numbers match
    // the writer's count.
    return TakeNumber(objectNumber);
}

// Records are never shared, so a null entry or a reference back to an object is refused.
bool ObjectArchiveReader::ReadClassNumber(std::uint16_t tag, std::uint32_t& number)
{
    // The long form carries the class flag in a 32-bit tag that follows.
    if (tag == ArchiveTag::kLongReference) {
        std::uint32_t longTag = 0;
        if (!m_in.ReadU32(longTag))
            return Fail(ArchiveError::EndOfData);
        if (!(longTag & ArchiveTag::kLongClassFlag))
            return Fail(ArchiveError::BadReference);
        number = longTag & ~ArchiveTag::kLongClassFlag;
        return true;
    }
    if (!(tag & ArchiveTag::kClassReference))
        return Fail(ArchiveError::BadReference);
    number = tag & ~ArchiveTag::kClassReference;
    return true;
}

bool ObjectArchiveReader::ReadNewClass(std::uint32_t& number)
{
    std::uint16_t schema = 0;
    std::uint16_t length = 0;
    if (!m_in.ReadU16(schema) || !m_in.ReadU16(length))
        return Fail(ArchiveError::EndOfData);
    // Checked before the name bytes are read.
    if (length > kMaxNameLength)
        return Fail(ArchiveError::UnknownClass);
    QByteArray name;
    if (!m_in.ReadBytes(length, name))
        return Fail(ArchiveError::EndOfData);
    for (int k = 0; k < kArchiveClassCount; ++k) {
        ClassEntry& entry = m_classes[size_t(k)];
        if (name != ArchiveClassName(ArchiveClass(k)))
            continue;
        // Our writer names each class once; a second declaration is not a drawing of ours.
        if (entry.number != 0)
            return Fail(ArchiveError::BadReference);
        // A class takes its number from the same counter as objects.
        if (!TakeNumber(number))
            return false;
        entry = {number, schema};
        return true;
    }
    return Fail(ArchiveError::UnknownClass);
}

bool ObjectArchiveReader::FindClass(std::uint32_t number, ArchiveClass& kind) const
{
    for (int k = 0; k < kArchiveClassCount; ++k) {
        // Number 0 marks a class not declared, so a reference to 0 matches nothing.
        if (m_classes[size_t(k)].number == number && number != 0) {
            kind = ArchiveClass(k);
            return true;
        }
    }
    return false;
}

bool ObjectArchiveReader::TakeNumber(std::uint32_t& number)
{
    if (m_nextNumber >= ArchiveTag::kMaxNumber)
        return Fail(ArchiveError::TooManyObjects);
    number = m_nextNumber++;
    return true;
}

bool ObjectArchiveReader::Fail(ArchiveError error)
{
    // Later errors keep the first one.
    if (m_error == ArchiveError::None)
        m_error = error;
    return false;
}
