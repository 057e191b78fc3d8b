#pragma once

// What the window system the program runs on lets it do. Wayland tells no program where
// its windows are, takes no places from it and lets it not move the pointer; there the
// stored places of the windows are kept for the next run instead of overwritten.
namespace WindowSystem
{
bool KnowsWindowPlaces();
bool CanMovePointer();
} // namespace WindowSystem
