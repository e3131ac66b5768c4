#pragma once

class QEvent;
class QObject;
class QTextEdit;
class QWidget;

// Live web addresses in the report box. From StartLinkDetection on, every web address that
// enters the box's document is marked as a link the moment it is inserted, and a press of the
// left mouse button on a link opens its address in the default browser. One box at a time.
void StartLinkDetection(QTextEdit* box, QWidget* window);

// Removes the link handling of the last StartLinkDetection; does nothing when there is none.
void StopLinkDetection();

// The event filter's handler on the box's viewport. Opens a link on a left press and points
// at links with the hand; never swallows an event, so it always returns false.
bool ReportWindowProc(QObject* watched, QEvent* event);
