#include "report/LinkDetection.h"

#include "report/WebAddresses.h"
#include "ui/colors/DesignedColors.h"
#include "ui/colors/DocumentColors.h"
#include "ui/common/HandCursor.h"
#include "web/WebLauncher.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

class LinkEventFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        return ReportWindowProc(watched, event);
    }
};

struct LinkState {
    QPointer<QTextEdit> box;
    // Parented to the report window, so it never outlives it; it also owns the marking
    // connection to the box's document.
    QPointer<LinkEventFilter> filter;
    QCursor plainCursor;
    QCursor linkCursor;
    bool pointingAtLink = false;
    bool marking = false;
};

LinkState& State() {
    static LinkState state;
    return state;
}

// Links look as they do on web pages: underlined, in the desktop's link colour.
void MarkLink(QTextCursor& cursor, const QString& address, const QColor& paper) {
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(address);
    link.setFontUnderline(true);
    SetDesignedForeground(link, DesignedColor::SystemHyperlink, paper);
    cursor.mergeCharFormat(link);
}

// Marks are only ever added. The box is read-only, so its text changes only by the report's
// insertions, which never split an address; an insertion that lengthens one is marked anew
// over its whole length because each touched paragraph is read again in full.
void MarkWebAddresses(QTextDocument* document, int position, int charsAdded) {
    LinkState& state = State();
    if (state.marking || !state.box)
        return;
    state.marking = true;
    const QColor paper = state.box->palette().color(QPalette::Base);
    const int last = qMin(position + charsAdded, document->characterCount() - 1);
    for (QTextBlock block = document->findBlock(position);
         block.isValid() && block.position() <= last; block = block.next()) {
        const QString text = block.text();
        for (const TextSpan& span : FindWebAddresses(text)) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + int(span.Start));
            cursor.setPosition(block.position() + int(span.Start + span.Length),
                               QTextCursor::KeepAnchor);
            MarkLink(cursor, text.sliced(span.Start, span.Length), paper);
        }
    }
    state.marking = false;
}

// The whole link is read, however long; only a web address is ever handed on.
void OpenLink(const QString& address) {
    if (IsWebAddress(address))
        OpenAddress(WebAddressTarget(address));
}

} // namespace

void StartLinkDetection(QTextEdit* box, QWidget* window) {
    StopLinkDetection();
    LinkState& state = State();
    state.box = box;
    state.filter = new LinkEventFilter(window);
    state.plainCursor = box->viewport()->cursor();
    state.linkCursor = HandCursor();
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(state.filter);
    QObject::connect(box->document(), &QTextDocument::contentsChange, state.filter,
                     [document = box->document()](int position, int, int charsAdded) {
                         MarkWebAddresses(document, position, charsAdded);
                     });
}

void StopLinkDetection() {
    LinkState& state = State();
    if (!state.filter)
        return;
    if (state.box)
        state.box->viewport()->setCursor(state.plainCursor);
    delete state.filter;
    state = LinkState{};
}

bool ReportWindowProc(QObject* watched, QEvent* event) {
    LinkState& state = State();
    if (!state.box || watched != state.box->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QString address = state.box->anchorAt(press->position().toPoint());
            if (!address.isEmpty())
                OpenLink(address);
        }
    } else if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool overLink = !state.box->anchorAt(move->position().toPoint()).isEmpty();
        if (overLink != state.pointingAtLink) {
            state.pointingAtLink = overLink;
            state.box->viewport()->setCursor(overLink ? state.linkCursor : state.plainCursor);
        }
    }
    return false;
}
