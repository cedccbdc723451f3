#pragma once

#include <string>

class InstallJournal;

// Before an extraction into D (ending in a backslash): clears the caches of the data folders,
// deletes the leftover marker files and removes the version folders that D's Launcher.xml
// names (those an installation created). Every deletion stays inside the folder it is meant for;
// errors are ignored. With an active journal nothing is deleted: it is moved aside, so that a
// failed installation can bring it back.
void cleanUpInstallation(const std::wstring& installDir, InstallJournal* journal = nullptr);

// Whether path lies below root (letter case ignored) without passing a "." or ".." element.
bool isBelowFolder(const std::wstring& path, const std::wstring& root);
