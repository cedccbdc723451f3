/*
 * Registers the edit event class with its base for runtime type information.
 */
#include "ui/widgets/text/KxTextEditEvent.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxTextEditEvent, KxWidgetEvent)
