#pragma once

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include <unistd.h>

#include "FileSizeLimit.h"
#include "files/FileCalls.h"

// The ways a disk refuses a file: full at a byte count, or one system call failing as a
// network file system, a quota or a dying disk makes it fail.
enum class DiskFault { FullAtStart, FullAfterOneByte, FullHalfWay, WriteFails, ShortWrite, SyncFails, CloseFails, RenameFails };

inline const DiskFault kEveryDiskFault[] = {DiskFault::FullAtStart, DiskFault::FullAfterOneByte, DiskFault::FullHalfWay,
                                            DiskFault::WriteFails,  DiskFault::ShortWrite,       DiskFault::SyncFails,
                                            DiskFault::CloseFails,  DiskFault::RenameFails};

inline std::string DiskFaultName(DiskFault fault)
{
    switch (fault) {
    case DiskFault::FullAtStart: return "disk full at the first byte";
    case DiskFault::FullAfterOneByte: return "disk full after one byte";
    case DiskFault::FullHalfWay: return "disk full half-way";
    case DiskFault::WriteFails: return "write fails";
    case DiskFault::ShortWrite: return "a short write, then the disk is full";
    case DiskFault::SyncFails: return "fdatasync fails";
    case DiskFault::CloseFails: return "close fails";
    case DiskFault::RenameFails: return "rename fails";
    }
    return {};
}

// While it lives, the fault is in place for every file the program writes.
class FailingDisk
{
public:
    // expectedBytes: about how large the file is, to fill the disk half-way through it.
    // fullAt: for FullAtStart, the byte count at which the disk is full (0 by default).
    FailingDisk(DiskFault fault, qint64 expectedBytes, qint64 fullAt = 0)
    {
        s_writes = 0;
        switch (fault) {
        case DiskFault::FullAtStart: m_limit.emplace(rlim_t(fullAt)); break;
        case DiskFault::FullAfterOneByte: m_limit.emplace(1); break;
        case DiskFault::FullHalfWay: m_limit.emplace(rlim_t(expectedBytes / 2)); break;
        case DiskFault::WriteFails: m_calls.write = [](int, const void*, std::size_t) { return Refuse<ssize_t>(EIO); }; break;
        case DiskFault::ShortWrite: m_calls.write = ShortThenFull; break;
        case DiskFault::SyncFails: m_calls.fdatasync = [](int) { return Refuse<int>(EIO); }; break;
        case DiskFault::CloseFails: m_calls.close = [](int fd) { ::close(fd); return Refuse<int>(EIO); }; break;
        case DiskFault::RenameFails: m_calls.rename = [](const char*, const char*) { return Refuse<int>(EIO); }; break;
        }
        m_override.emplace(m_calls);
    }

private:
    template <typename T>
    static T Refuse(int error)
    {
        errno = error;
        return T(-1);
    }

    static ssize_t ShortThenFull(int fd, const void* data, std::size_t size)
    {
        if (s_writes++ > 0 || size < 2)
            return Refuse<ssize_t>(ENOSPC);
        return ::write(fd, data, size / 2);
    }

    static inline int s_writes = 0;
    FileCalls m_calls = FileCalls::System();
    std::optional<FileSizeLimit> m_limit;
    std::optional<FileCallsOverride> m_override;
};
