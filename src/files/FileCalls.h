#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls through which every file of the program is written. Tests put failing
// versions in their place to see each writer meet a disk that refuses at any step.
struct FileCalls
{
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fdatasync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);

    static const FileCalls& Current();
    static const FileCalls& System();
};

// While it lives, the given calls stand in for the system's.
class FileCallsOverride
{
public:
    explicit FileCallsOverride(const FileCalls& calls);
    ~FileCallsOverride();
    FileCallsOverride(const FileCallsOverride&) = delete;
    FileCallsOverride& operator=(const FileCallsOverride&) = delete;

private:
    const FileCalls* m_previous;
};
