#pragma once

#include <QCursor>
#include <QObject>

class QEvent;
class QTextCharFormat;
class QTextEdit;
class QWidget;

// Live web addresses in a report box. Made for its box and owned by it: from then on every web
// address that enters the box's document is marked as a link the moment it is inserted, and a
// press of the left mouse button on a link opens its address in the default browser. It goes
// with its box.
// Text inserted in this format came from the user or a file, such as a name: a web address in
// it is never marked as a link.
void MarkNeverLinked(QTextCharFormat& format);

class LinkDetection : public QObject {
public:
    explicit LinkDetection(QTextEdit* box);

protected:
    // On the box's viewport: opens a link on a left press and points at links with the hand;
    // never swallows an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkWebAddresses(int position, int charsAdded);

    QTextEdit* m_box;
    QWidget* m_viewport;
    QCursor m_plainCursor;
    QCursor m_linkCursor;
    bool m_pointingAtLink = false;
    bool m_marking = false;
};
