#pragma once

// Rolls back every installation run that was cut short (killed, a power cut), found by the
// journals it left in the per-installation data folders. Runs only while this process holds the
// installer lock, so that no running installation is taken for a cut-short one.
void recoverCutShortInstallations();
