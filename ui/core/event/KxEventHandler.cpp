/*
 * Registers the class record of the base handler, which, unlike the default handlers, is not
 * abstract.
 */
#include "ui/core/event/KxEventHandler.h"

KX_IMPLEMENT_CLASS(KxEventHandler, KxRttiObject)
