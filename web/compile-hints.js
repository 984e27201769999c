//# allFunctionsCalledOnLoad
// The line above, first in the program's script, asks V8 (Chromium) to compile every function
// of the script as it is read, on a background thread while it streams in, instead of each at
// its first call on the main thread: nearly all of them run at the start or at the first press.
// Other engines read it as a comment.
