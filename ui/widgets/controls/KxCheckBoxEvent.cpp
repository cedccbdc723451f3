/*
 * Class registration for KxCheckBoxEvent under KxWidgetEvent; the event only carries its two state
 * fields.
 */
#include "ui/widgets/controls/KxCheckBoxEvent.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxCheckBoxEvent, KxWidgetEvent)
