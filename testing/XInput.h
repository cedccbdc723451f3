#pragma once

#include <windows.h>

#include <string>

namespace zelotest {

// Real keyboard and mouse input as the X server gets it from the devices (XTEST): under a window
// manager it sees keys such as Alt+F4 first, as it does a person's. A program under Wine cannot
// reach the X server, so the command goes to tools/xinput-relay, which the test runner starts
// on its display, through the test drive's folder "xinput".
// Runs xdotool with its command words (blank-separated, as on its command line, for example
// "key alt+F4" or "mousemove 10 20 click 1"); true once it ran and succeeded within timeoutMs.
// This thread's windows are served while it waits.
bool xdotool(const std::string& words, DWORD timeoutMs = 10000);

// A left click at the screen point; the pointer passes through a point beside it first, since a
// move to where it already is reports nothing.
bool xclick(int x, int y);

}  // namespace zelotest
