#pragma once

class QEvent;
class QObject;
class QTextCharFormat;
class QTextEdit;
class QWidget;

// Live web addresses in the report box. From StartLinkDetection on, every web address that
// enters the box's document is marked as a link the moment it is inserted, and a press of the
// left mouse button on a link opens its address in the default browser. One box at a time.
void StartLinkDetection(QTextEdit* box, QWidget* window);

// Text inserted in this format came from the user or a file, such as a name: a web address in
// it is never marked as a link.
void MarkNeverLinked(QTextCharFormat& format);

// Removes the link handling of the last StartLinkDetection; does nothing when there is none.
void StopLinkDetection();

// The event filter's handler on the box's viewport. Opens a link on a left press and points
// at links with the hand; never swallows an event, so it always returns false.
bool ReportWindowProc(QObject* watched, QEvent* event);
