#include "support/LayoutFaults.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <utility>

namespace {

// The program's own controls: Qt names the parts it adds inside them "qt_...".
bool IsProgramControl(const QWidget* widget) {
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_");
}

// Controls that cover one another on purpose: the co-brand line lies over the full brand line.
bool OverlapIsDesigned(const QWidget* first, const QWidget* second) {
    const QStringList names{first->objectName(), second->objectName()};
    return names.contains(QStringLiteral("lblCobrand")) &&
           names.contains(QStringLiteral("lblFullBrand"));
}

QString Describe(const QWidget* widget) {
    return widget->window()->objectName() + u'/' + widget->objectName();
}

// How far a text reaches: its glyphs, or the whole height of its lines, which is the same for
// every script and every accent in the one face.
enum class Extent { Ink, LineBoxes };

// The rectangle the glyphs of text cover when drawn into room as a label draws it: the line
// boxes, less the part above the tallest glyph and below the deepest one, and less the right
// side bearing of the last glyph.
QRect InkRect(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text,
              Extent extent = Extent::Ink) {
    const QRect lines = metrics.boundingRect(room, flags, text);
    if (extent == Extent::LineBoxes)
        return lines;
    const QRect ink = metrics.tightBoundingRect(text);
    const int unusedAbove = metrics.ascent() + ink.top();
    const int unusedBelow = metrics.descent() - (ink.bottom() + 1);
    const bool oneLine = metrics.boundingRect(room, flags, text).height() <= metrics.height();
    const int unusedRight = oneLine ? metrics.horizontalAdvance(text) - (ink.right() + 1) : 0;
    return lines.adjusted(0, std::max(unusedAbove, 0), -std::max(unusedRight, 0),
                          -std::max(unusedBelow, 0));
}

QString Shortfall(const QString& text, const QRect& needed, const QRect& room) {
    if (room.contains(needed))
        return {};
    return QStringLiteral("\"%1\" is drawn at (%2,%3 %4x%5), room is (%6,%7 %8x%9)")
        .arg(text)
        .arg(needed.x())
        .arg(needed.y())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

// Where the control's text is drawn, in the control's coordinates, and the room it has there;
// an empty text rectangle for controls without a text to check.
std::pair<QRect, QRect> TextPlace(const QWidget* widget, QString* text,
                                  Extent extent = Extent::Ink) {
    const QFontMetrics metrics(widget->font());
    // Left and right alignments are drawn the other way round in a right-to-left window.
    const auto visual = [widget](Qt::Alignment alignment) {
        return int(QStyle::visualAlignment(widget->layoutDirection(), alignment));
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        *text = label->text();
        const QRect room = label->contentsRect();
        const int flags = visual(label->alignment()) |
                          (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        return {InkRect(metrics, room, flags, *text, extent), room};
    }
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
        const auto* button = static_cast<const QAbstractButton*>(widget);
        *text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = *text;
        const bool radio = qobject_cast<const QRadioButton*>(widget);
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QString shown = QString(*text).remove(u'&');
        return {InkRect(metrics, room, visual(Qt::AlignLeft | Qt::AlignVCenter), shown, extent),
                room};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        *text = button->text();
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QRect room = button->rect().adjusted(frame, frame, -frame, -frame);
        const QString shown = QString(*text).remove(u'&');
        return {InkRect(metrics, room, int(Qt::AlignCenter), shown, extent), room};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        *text = frame->title();
        const QRect room = frame->rect();
        return {InkRect(metrics, room, visual(Qt::AlignLeft | Qt::AlignTop), *text, extent), room};
    }
    return {};
}

// What of the control's text does not fit inside it, empty when all of it does.
QString TextOverflow(const QWidget* widget) {
    QString text;
    const auto [needed, room] = TextPlace(widget, &text);
    if (!needed.isEmpty())
        return Shortfall(text, needed, room);
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        const QFontMetrics metrics(list->font());
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int index = 0; index < list->count(); ++index) {
            const QString item = list->itemText(index);
            const QString overflow = Shortfall(
                item, InkRect(metrics, field, int(Qt::AlignLeft | Qt::AlignVCenter), item), field);
            if (!overflow.isEmpty())
                return overflow;
        }
    }
    return {};
}

} // namespace

QStringList LayoutFaults(QWidget* window) {
    QStringList faults;
    QList<QWidget*> parents{window};
    parents += window->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        QList<QWidget*> controls;
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isWindow() && widget->isVisibleTo(window) &&
                IsProgramControl(widget))
                controls << widget;
        }
        for (qsizetype first = 0; first < controls.size(); ++first) {
            const QString overflow = TextOverflow(controls[first]);
            if (!overflow.isEmpty())
                faults << Describe(controls[first]) + QStringLiteral(": ") + overflow;
            QString text;
            const QRect ink =
                TextPlace(controls[first], &text).first.translated(controls[first]->pos());
            if (ink.isEmpty())
                continue;
            // Only a control drawn after it, over it, can cover a text: siblings are drawn in
            // the order of their parent's children.
            for (qsizetype second = first + 1; second < controls.size(); ++second) {
                const QRect other = controls[second]->geometry() & parent->rect();
                if (ink.intersects(other) && !OverlapIsDesigned(controls[first], controls[second]))
                    faults << controls[second]->objectName() +
                                  QStringLiteral(" covers the text of ") +
                                  Describe(controls[first]);
            }
        }
    }
    return faults;
}

QMap<QString, QMargins> TextClearances(QWidget* window) {
    QMap<QString, QMargins> clearances;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QWidget* parent = control->parentWidget();
        if (control->isWindow() || !control->isVisibleTo(window) || !IsProgramControl(control))
            continue;
        QString text;
        const auto [glyphs, room] = TextPlace(control, &text);
        if (glyphs.isEmpty())
            continue;
        // Across, as far as the glyphs go; up and down, as far as the lines go.
        const QRect lines = TextPlace(control, &text, Extent::LineBoxes).first;
        const QRect ink(QPoint(glyphs.left(), lines.top()), QPoint(glyphs.right(), lines.bottom()));
        // A button's text and a frame's title keep clear of their own control's edges; any
        // other text of its panel's edges and of the controls beside, above and below it.
        const QRect inParent = ink.translated(control->pos());
        const bool button =
            qobject_cast<QPushButton*>(control) || qobject_cast<QGroupBox*>(control);
        const QRect bounds = button ? room.translated(control->pos()) : parent->rect();
        QMargins clear(inParent.left() - bounds.left(), inParent.top() - bounds.top(),
                       bounds.right() - inParent.right(), bounds.bottom() - inParent.bottom());
        for (QObject* child : parent->children()) {
            auto* other = qobject_cast<QWidget*>(child);
            if (button || !other || other == control || other->isWindow() ||
                !other->isVisibleTo(window) || !IsProgramControl(other) ||
                OverlapIsDesigned(control, other))
                continue;
            const QRect near = other->geometry();
            const bool sameRows =
                near.top() <= inParent.bottom() && near.bottom() >= inParent.top();
            const bool sameColumns =
                near.left() <= inParent.right() && near.right() >= inParent.left();
            if (sameRows && near.left() > inParent.right())
                clear.setRight(std::min(clear.right(), near.left() - inParent.right() - 1));
            if (sameRows && near.right() < inParent.left())
                clear.setLeft(std::min(clear.left(), inParent.left() - near.right() - 1));
            if (sameColumns && near.top() > inParent.bottom())
                clear.setBottom(std::min(clear.bottom(), near.top() - inParent.bottom() - 1));
            if (sameColumns && near.bottom() < inParent.top())
                clear.setTop(std::min(clear.top(), inParent.top() - near.bottom() - 1));
        }
        clearances.insert(parent->objectName() + u'/' + control->objectName(), clear);
    }
    return clearances;
}
