#include "report/LinkDetection.h"

#include "kit/DesignedColors.h"
#include "kit/DocumentColors.h"
#include "kit/HandCursor.h"
#include "kit/TextFormatProperties.h"
#include "report/WebAddresses.h"
#include "web/WebLauncher.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Links look as they do on web pages: underlined, in the desktop's link colour.
void MarkLink(QTextCursor& cursor, const QString& address, const QColor& paper) {
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(address);
    link.setFontUnderline(true);
    SetDesignedForeground(link, DesignedColor::SystemHyperlink, paper);
    cursor.mergeCharFormat(link);
}

// The paragraph's text with every piece that must never be linked blanked out, so that an
// address can neither lie in such a piece nor reach into one.
QString WithoutNeverLinkedText(const QTextBlock& block) {
    QString text = block.text();
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        if (fragment.charFormat().boolProperty(TextFormatProperty::NeverLinked)) {
            const int start = fragment.position() - block.position();
            text.replace(start, fragment.length(), QString(fragment.length(), u' '));
        }
    }
    return text;
}

// The whole link is read, however long; only a web address is ever handed on.
void OpenLink(const QString& address) {
    if (IsWebAddress(address))
        OpenAddress(WebAddressTarget(address));
}

} // namespace

void MarkNeverLinked(QTextCharFormat& format) {
    format.setProperty(TextFormatProperty::NeverLinked, true);
}

LinkDetection::LinkDetection(QTextEdit* box)
    : QObject(box)
    , m_box(box)
    , m_viewport(box->viewport())
    , m_plainCursor(box->viewport()->cursor())
    , m_linkCursor(HandCursor()) {
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { MarkWebAddresses(position, charsAdded); });
}

// Marks are only ever added. The box is read-only, so its text changes only by the report's
// insertions, which never split an address; an insertion that lengthens one is marked anew
// over its whole length because each touched paragraph is read again in full.
void LinkDetection::MarkWebAddresses(int position, int charsAdded) {
    if (m_marking)
        return;
    m_marking = true;
    QTextDocument* document = m_box->document();
    const QColor paper = m_box->palette().color(QPalette::Base);
    const int last = qMin(position + charsAdded, document->characterCount() - 1);
    for (QTextBlock block = document->findBlock(position);
         block.isValid() && block.position() <= last; block = block.next()) {
        const QString text = block.text();
        for (const TextSpan& span : FindWebAddresses(WithoutNeverLinkedText(block))) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + int(span.Start));
            cursor.setPosition(block.position() + int(span.Start + span.Length),
                               QTextCursor::KeepAnchor);
            MarkLink(cursor, text.sliced(span.Start, span.Length), paper);
        }
    }
    m_marking = false;
}

bool LinkDetection::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_viewport)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QString address = m_box->anchorAt(press->position().toPoint());
            if (!address.isEmpty())
                OpenLink(address);
        }
    } else if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool overLink = !m_box->anchorAt(move->position().toPoint()).isEmpty();
        if (overLink != m_pointingAtLink) {
            m_pointingAtLink = overLink;
            m_viewport->setCursor(overLink ? m_linkCursor : m_plainCursor);
        }
    }
    return false;
}
