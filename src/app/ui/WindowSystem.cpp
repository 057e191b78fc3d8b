/*
 * Both answers are false exactly when the Qt platform name starts with "wayland", and true on
 * every other platform.
 */
#include "app/ui/WindowSystem.h"

#include <QGuiApplication>

namespace
{
bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

bool WindowSystem::KnowsWindowPlaces()
{
    return !OnWayland();
}

bool WindowSystem::CanMovePointer()
{
    return !OnWayland();
}
