/*
 * Registers the class record of the root event, which handlers key events by.
 */
#include "ui/core/event/KxEvent.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxEvent, KxRttiObject)
