#pragma once

#include "kit/OleColor.h"

class QColor;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;

// Rich text keeps each run's designed colour in its character format, so that the run can be
// coloured again for other paper: the box's base after a palette change, white paper for print.

// Gives the format its designed text colour, painted as chosen against the paper.
void SetDesignedForeground(QTextCharFormat& format, OleColor designed, const QColor& paper);

// Chooses the colour of every run that has a designed one again, against this paper.
void FitTextColors(QTextDocument& document, const QColor& paper);

// Keeps the box's text readable on the box's base whenever the box's palette changes.
void KeepTextReadable(QTextEdit* box);
