#pragma once

#include "ui/core/resource/KxEmbeddedFiles.h"

// The uninstaller's 24 images, compiled in under "res/" for the library "uninstall". Each
// window registers them before it loads an image.
extern const KxEmbeddedTable zeloUninstallImages;
