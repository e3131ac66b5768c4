#pragma once

#include <QChar>

// The unpaired low surrogates that keep, in a file name, the bytes that are not UTF-8
// (FileNames.h).
constexpr char16_t firstKeptByte = 0xDC80;
constexpr char16_t lastKeptByte = 0xDCFF;

inline bool IsKeptByte(QChar c) {
    return c.unicode() >= firstKeptByte && c.unicode() <= lastKeptByte;
}
