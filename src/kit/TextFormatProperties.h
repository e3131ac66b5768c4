#pragma once

#include <QTextFormat>

// Every property of its own that the program keeps in a text format, numbered in this one list
// so that no two can share an id.
namespace TextFormatProperty {
enum : int {
    // A run's designed colour, so that it can be chosen again for other paper.
    DesignedColor = QTextFormat::UserProperty + 1,
    // Text from the user or a file, such as a name: never made a link.
    NeverLinked,
};
} // namespace TextFormatProperty
