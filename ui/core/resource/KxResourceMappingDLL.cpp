/*
 * Gives the "dll" mapping the class info that registerScheme creates it from.
 */
#include "ui/core/resource/KxResourceMappingDLL.h"

KX_IMPLEMENT_CLASS(KxResourceMappingDLL, KxResourceMapping)
