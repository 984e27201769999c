// What the in-process benchmarks need of the toolkit beneath the back end.
#pragma once

// One file per toolkit: bench/common/qt, bench/common/win32.

// Before the application starts: where its windows go.
void PrepareToolkit();

// Handles what is pending (repaints included) and returns; never waits.
void ProcessPendingEvents();
