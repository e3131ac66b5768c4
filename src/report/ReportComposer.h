#pragma once

class QColor;
class QTextCursor;
struct Reading;

// Writes the report of a reading at the cursor, which stands at the start of an empty
// document: thirteen sections, each a heading, its value and a footer naming the vendor's site.
// Only weight and colour are ever set, so the document's own font stays in force. The text
// colours are chosen against the paper, the colour the report is read on.
void ComposeReport(QTextCursor& cursor, const Reading& reading, const QColor& paper);
