#pragma once

#include <QString>

// Fusion draws each group box's frame from a PNG in Qt's resources, which it loads through
// QPixmap by file name. Qt's image reader asks every image plug-in whether it reads the file
// (loading each, libjpeg with them) before its own PNG reader gets it. ReadGroupBoxFrameOnce
// reads the frame with the built-in PNG reader and leaves it in the pixmap cache, where QPixmap
// looks first, under the key QPixmap makes for that file. The key is Qt's own affair: should it
// ever differ, the entry is taken out again and Qt reads the file as it always has.
// True if the frame will now be found; false (and nothing changed) otherwise, or if the style in
// use is not Fusion.
bool ReadGroupBoxFrameOnce();

// Reads the PNG at path with the built-in reader and places it in the pixmap cache under key.
// True if QPixmap, loading that path, now finds it; otherwise the entry is removed again.
bool PlaceInPixmapCache(const QString& path, const QString& key);

// The key under which QPixmap caches what it loads from a file, as the Qt in use makes it.
QString PixmapFileCacheKey(const QString& path);

// Where Fusion's group-box frame lies in Qt's resources.
QString FusionGroupBoxFrame();
