#pragma once

class QWidget;

// Room for translated texts. The designed layout fits the English texts; a translation may be
// longer. When asked for, every program window, as it is first shown, gives each caption,
// option and wrapped paragraph that does not fit the room its text needs: a centred one widens
// on both sides, another widens to the right, or to the left where its right neighbour is in the
// way, and moves the controls beside it on its row along where neither side is free; a wrapped
// one grows downwards, or upwards where the control below is in the way. English windows are
// never touched. A window in a right-to-left language is then mirrored, since the designed
// places are for reading from the left.
void SetRoomForTranslatedTexts(bool wanted);

// Called by the window set-up: the window makes room for its texts when first shown.
void MakeRoomForTextsWhenShown(QWidget* window);

// Makes the room now.
void MakeRoomForTexts(QWidget* window);

// Called by a window for each of two controls it lays exactly over one another on purpose:
// making room never counts such a pair as in each other's way.
void MarkDesignedOverlap(QWidget* control);

// Moves every control of the window to the mirror of its place in its parent, as a right-to-left
// reader expects: captions to the right of their boxes, the picture on the other side.
void MirrorPlaces(QWidget* window);
