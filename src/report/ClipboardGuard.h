#pragma once

#include <QObject>

class QEvent;
class QTextEdit;

// Empties the system clipboard whenever the user does anything in the box: presses, moves or
// releases the mouse over it, or its text changes. Owned by the box.
class ClipboardGuard : public QObject {
public:
    explicit ClipboardGuard(QTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
