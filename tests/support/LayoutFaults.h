#pragma once

#include <QMap>
#include <QMargins>
#include <QStringList>

class QWidget;

// Every text too big for its control, and every sibling control that covers a text, within the
// part of their parent the user can see; empty when the window's layout holds.
QStringList LayoutFaults(QWidget* window);

// For each text the window shows, by "parent/control" name: how far its glyphs keep from the
// edges of the panel it sits in (a button's text and a frame's title: of their own edges) and from
// the nearest control on each side, in pixels.
QMap<QString, QMargins> TextClearances(QWidget* window);
