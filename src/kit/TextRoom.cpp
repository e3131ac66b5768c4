/*
 * Makes room for texts that outgrow their designed boxes, as translated texts may. Once
 * SetRoomForTranslatedTexts has switched it on, each window set up afterwards gets a shared event
 * filter. On the window's first Show, that filter widens or heightens every named control whose
 * text needs more, then mirrors every control's place for a right-to-left window. A control grows
 * rightward where that is free, else leftward, else it pushes its right-hand neighbours along.
 */
#include "kit/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

// This is read when a window is set up, so windows set up before it is switched on stay as
// designed.
bool roomWanted = false;

// Marks a window whose room is made, so a window shown again is neither widened nor mirrored a
// second time.
const char* const roomMadeProperty = "solvaneRoomMade";
const char* const designedOverlapProperty = "solvaneDesignedOverlap";

class RoomOnShow : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            !watched->property(roomMadeProperty).toBool()) {
            watched->setProperty(roomMadeProperty, true);
            auto* window = static_cast<QWidget*>(watched);
            MakeRoomForTexts(window);
            if (window->layoutDirection() == Qt::RightToLeft)
                MirrorPlaces(window);
        }
        return false;
    }
};

// Qt's own inner widgets (named qt_...), unnamed widgets and windows are never measured, moved or
// counted as in the way.
bool IsProgramControl(const QWidget* widget) {
    return !widget->isWindow() && !widget->objectName().isEmpty() &&
           !widget->objectName().startsWith(QLatin1String("qt_"));
}

// The size the control needs for its text, never less than it has.
QSize NeededSize(const QWidget* widget) {
    const QSize has = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Rich text, pictures and empty labels keep their size, since their text can't be measured
        // this way.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->pixmap().isNull())
            return has;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const int frame = has.width() - room.width();
        if (label->wordWrap()) {
            // A wrapping label keeps its width and grows in height to fit the lines its text takes
            // at the contents width, plus its margins.
            const QRect lines =
                metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                     int(label->alignment()) | Qt::TextWordWrap, label->text());
            return {has.width(),
                    std::max(has.height(), lines.height() + has.height() - room.height())};
        }
        const int width =
            metrics.boundingRect(room, int(label->alignment()), label->text()).width();
        // The label gets one pixel more than measured: text 150 wide in a label whose frame and
        // margins take 4 needs 155.
        return {std::max(has.width(), width + frame + 1), has.height()};
    }
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return {std::max(has.width(), widget->sizeHint().width()), has.height()};
    return has;
}

// The siblings the rectangle would run into; the one control itself and a pair its window laid
// over one another on purpose aside.
QList<QWidget*> InTheWay(const QWidget* control, const QRect& rect) {
    QList<QWidget*> found;
    for (QObject* child : control->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == control || !IsProgramControl(sibling) || sibling->isHidden())
            continue;
        // Two controls that are both marked by MarkDesignedOverlap and sit at exactly the same
        // place are not in each other's way.
        const bool designedOverlap = control->property(designedOverlapProperty).toBool() &&
                                     sibling->property(designedOverlapProperty).toBool() &&
                                     sibling->geometry() == control->geometry();
        if (!designedOverlap && sibling->geometry().intersects(rect))
            found << sibling;
    }
    return found;
}

bool Free(const QWidget* control, const QRect& rect) {
    return control->parentWidget()->rect().contains(rect) && InTheWay(control, rect).isEmpty();
}

void Widen(QWidget* control, int width) {
    const QRect has = control->geometry();
    const int more = width - has.width();
    const auto* label = qobject_cast<const QLabel*>(control);
    // A centred label grows on both sides alike and is pushed back inside its parent: a label 100
    // wide at x 10 growing to 140 would start at -10, so it is moved to 0.
    if (label && label->alignment() & Qt::AlignHCenter) {
        QRect centred = has.adjusted(-more / 2, 0, more - more / 2, 0);
        const QRect parent = control->parentWidget()->rect();
        centred.moveLeft(std::clamp(centred.left(), 0, std::max(0, parent.width() - width)));
        control->setGeometry(centred);
        return;
    }
    const QRect right = has.adjusted(0, 0, more, 0);
    if (Free(control, right)) {
        control->setGeometry(right);
        return;
    }
    const QRect left = has.adjusted(-more, 0, 0, 0);
    if (Free(control, left)) {
        control->setGeometry(left);
        return;
    }
    // Neither side is free: the controls to its right on the same row move along.
    for (QWidget* sibling : InTheWay(control, right)) {
        // Each moved sibling keeps its gap to the control's right edge, at least one pixel, now
        // measured from the new edge.
        if (sibling->x() > has.x())
            sibling->move(right.right() + std::max(1, sibling->x() - has.right()), sibling->y());
    }
    control->setGeometry(right);
}

void Heighten(QWidget* control, int height) {
    const QRect has = control->geometry();
    const int more = height - has.height();
    const QRect down = has.adjusted(0, 0, 0, more);
    const QRect up = has.adjusted(0, -more, 0, 0);
    // Downward is taken when it is free and also when neither way is; upward is taken only when it
    // alone is free.
    control->setGeometry(Free(control, down) || !Free(control, up) ? down : up);
}

} // namespace

void SetRoomForTranslatedTexts(bool wanted) {
    roomWanted = wanted;
}

void MakeRoomForTextsWhenShown(QWidget* window) {
    if (!roomWanted)
        return;
    static RoomOnShow* const filter = new RoomOnShow;
    window->installEventFilter(filter);
}

void MarkDesignedOverlap(QWidget* control) {
    control->setProperty(designedOverlapProperty, true);
}

void MakeRoomForTexts(QWidget* window) {
    // Every control with a text that does not fit, in the order they were made, so that a
    // control that moves along for its neighbour is then looked at where it has moved to.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!IsProgramControl(control) || control->isHidden())
            continue;
        const QSize needed = NeededSize(control);
        if (needed.width() > control->width())
            Widen(control, needed.width());
        if (needed.height() > control->height())
            Heighten(control, needed.height());
    }
}

void MirrorPlaces(QWidget* window) {
    // Hidden controls too: the co-brand line and the like are shown later in the same place.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Each place is reflected across the parent's width: x 10 and width 50 in a parent 300
        // wide goes to x 240.
        if (IsProgramControl(control))
            control->setGeometry(QStyle::visualRect(
                Qt::RightToLeft, control->parentWidget()->rect(), control->geometry()));
    }
}
