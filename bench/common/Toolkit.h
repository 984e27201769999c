#pragma once

// What the in-process benchmarks need of the toolkit beneath the back end; one file per toolkit.

// Before the application starts: where its windows go.
void PrepareToolkit();

// Handles what is pending (repaints included) and returns; never waits.
void ProcessPendingEvents();
