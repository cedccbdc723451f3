/*
 * Registers KxWidgetEvent's class information with KxSceneEvent as its base.
 */
#include "ui/widgets/widget/KxWidgetEvent.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxWidgetEvent, KxSceneEvent)
