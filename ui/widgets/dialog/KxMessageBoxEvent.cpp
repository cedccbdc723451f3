/*
 * Supplies the class implementation that KX_CLASS declares in the header, with KxWidgetEvent as
 * the base.
 */
#include "ui/widgets/dialog/KxMessageBoxEvent.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxMessageBoxEvent, KxWidgetEvent)
