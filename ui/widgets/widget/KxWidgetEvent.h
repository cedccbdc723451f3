#pragma once

#include "ui/core/event/KxSceneEvent.h"

// The notifications a widget sends its subscribers; the kinds derive from it.
class KxWidgetEvent : public KxSceneEvent {
  KX_CLASS(KxWidgetEvent)
};
