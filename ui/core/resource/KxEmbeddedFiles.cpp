/*
 * Loads a table of compiled-in files into the "dll" resource mapping, binding that scheme to the
 * DLL mapping class first when nothing is bound to it.
 */
#include "ui/core/resource/KxEmbeddedFiles.h"

#include "ui/core/resource/KxResourceLib.h"
#include "ui/core/resource/KxResourceMappingDLL.h"

void registerEmbedded(int count, const wchar_t* const* names, const unsigned char* const* data,
                      const int* sizes) {
  KxResourceLib* lib = &KxResourceLib::instance();
  const KxString scheme(L"dll");
  if (!lib->mapping(scheme)) lib->registerScheme(scheme, KxResourceMappingDLL::staticClassInfo());
  KxResourceMapping* mapping = lib->mapping(scheme);
  // When binding did not produce a mapping, no file is entered.
  if (!mapping) return;
  for (int i = 0; i < count; ++i) {
    if (sizes[i] <= 0) continue;
    KxString key(L"dll:///");
    key.append(names[i]);
    mapping->add(KxUrl(key), KxByteArray(reinterpret_cast<const char*>(data[i]), sizes[i]));
  }
}
