// Whether tearing Qt down at exit can hang, which it does on a Wayland connection.
#pragma once

// Qt 6.4's Wayland display stops its event thread when it is destroyed and waits for it. A stuck
// process shows that thread in wl_display_read_events, waiting for the one other reader the
// connection still counts, while the main thread, the only other one using the connection,
// waits for the event thread to end: neither ever moves again. The window is gone and the
// process lives on (about one exit in twenty, more after input). Nothing in that teardown
// matters to a process that is ending: closing the socket frees all the compositor holds for us.
bool WaylandTeardownCanHang();
