#pragma once
// Qt ends a window platform it cannot open (a Wayland session without Qt's Wayland plugin, a
// framebuffer that is not there, a platform name mistyped) with an abort and a page of advice on
// plugins. While it opens one, its fatal message becomes one line naming the platform and why,
// and the game ends with 1, as it does for an X display that does not open.

namespace kvartulin {

// From here until PlatformOpened, what Qt says is held back; a fatal message ends the game.
void WatchPlatform();
// The platform opened: what Qt said meanwhile goes where it would have gone.
void PlatformOpened();

}  // namespace kvartulin
