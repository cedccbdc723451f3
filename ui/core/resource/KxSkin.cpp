/*
 * Enters the framework's compiled-in skin table once per process.
 */
#include "ui/core/resource/KxSkin.h"

void kxRegisterSkinOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  registerEmbedded(kxSkinTable);
}
