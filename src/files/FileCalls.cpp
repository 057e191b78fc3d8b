#include "files/FileCalls.h"

#include <atomic>
#include <cstdio>

#include <unistd.h>

namespace
{
const FileCalls kSystem{::write, ::fdatasync, ::close, std::rename};
// Recovery copies are written on a thread of their own.
std::atomic<const FileCalls*> g_current{&kSystem};
} // namespace

const FileCalls& FileCalls::Current()
{
    return *g_current;
}

const FileCalls& FileCalls::System()
{
    return kSystem;
}

FileCallsOverride::FileCallsOverride(const FileCalls& calls) : m_previous(g_current.exchange(&calls)) {}

FileCallsOverride::~FileCallsOverride()
{
    g_current = m_previous;
}
