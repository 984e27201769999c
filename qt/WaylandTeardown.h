// Whether tearing Qt down at exit can hang, which it does on a Wayland connection.
#pragma once

// Qt 6.4's Wayland display stops its event thread when it is destroyed and waits for it. That
// thread may by then sit in wl_display_read_events, waiting for another reader of the
// connection that never comes, so the wait never ends: the window is gone and the process lives
// on (about one exit in twenty, more after input). Nothing in that teardown matters to a process
// that is ending: closing the socket frees all the compositor holds for us.
bool WaylandTeardownCanHang();
