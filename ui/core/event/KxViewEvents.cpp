/*
 * Registers the paint, erase, non-client return and hover update event classes as scene events.
 */
#include "ui/core/event/KxViewEvents.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxPaintEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxEraseBkgndEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseNcToClientEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxUpdateHoverEvent, KxSceneEvent)
