#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zelotest {

// Runs zelo_access_tree with args (after its program name) while this thread keeps serving
// its own windows, as it must when the window read is one of this process. Returns the tool's
// exit code (below zero when it could not be run or did not end within 30 s) and its output
// (UTF-8) in *output.
int runAccessTree(const std::wstring& args, std::string* output);

// text in UTF-8, as the tool prints it.
std::string utf8(const std::wstring& text);

// The screen rectangle of the first element named name in a tree the tool printed; false when
// there is none.
bool accessibleRect(const std::string& tree, const std::wstring& name, RECT* rect);

// The lines of a tree the tool printed that show a control a screen reader cannot name:
// "NoNameWidget" on a push button (role 43) or on anything that can take the focus (state bit
// 0x100000), shown or not.
std::vector<std::string> unnamedControls(const std::string& tree);

}  // namespace zelotest
