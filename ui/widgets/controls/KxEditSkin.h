#pragma once

class KxGraphicsFrameItem;

// The framed field look of edits, image widgets and progress bars: the five state images in
// slots 0 to 4 of a widget's background.
void kxApplyEditSkin(KxGraphicsFrameItem* background);
