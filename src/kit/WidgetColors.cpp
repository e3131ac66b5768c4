#include "kit/WidgetColors.h"

#include "kit/ReadableColor.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace {

// A window always paints its background; any other widget only when it fills it.
QColor ColorUnder(const QWidget* widget) {
    const QWidget* filler = widget;
    while (!filler->isWindow() && !filler->autoFillBackground())
        filler = filler->parentWidget();
    return filler->palette().color(filler->backgroundRole());
}

enum class Surfaces { WhatLiesUnder, ItsOwn };

// Chooses a widget's text colour whenever the widget's palette changes. It lives as long as the
// widget and is found again among the widget's children when the designed colour changes.
class TextColorKeeper : public QObject {
public:
    explicit TextColorKeeper(QWidget* widget)
        : QObject(widget) {
        widget->installEventFilter(this);
    }

    void Keep(QWidget* widget, OleColor designed, Surfaces surfaces) {
        m_designed = designed;
        m_surfaces = surfaces;
        Apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            Apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // Setting an unchanged palette does nothing, so the palette change this causes ends here.
    void Apply(QWidget* widget) const {
        const QColor designed = ToQColor(m_designed);
        QPalette palette = widget->palette();
        if (m_surfaces == Surfaces::ItsOwn) {
            const std::pair<QPalette::ColorRole, QPalette::ColorRole> textOnSurface[] = {
                {QPalette::Text, QPalette::Base},
                {QPalette::ButtonText, QPalette::Button},
                {QPalette::WindowText, QPalette::Window}};
            for (const auto& [text, surface] : textOnSurface)
                palette.setColor(text, ReadableOn(designed, palette.color(surface)));
        } else {
            palette.setColor(QPalette::WindowText, ReadableOn(designed, ColorUnder(widget)));
        }
        widget->setPalette(palette);
    }

    OleColor m_designed = 0;
    Surfaces m_surfaces = Surfaces::WhatLiesUnder;
};

// The keeper the widget already has, or a new one.
TextColorKeeper* KeeperOf(QWidget* widget) {
    for (QObject* child : widget->children()) {
        if (auto* keeper = dynamic_cast<TextColorKeeper*>(child))
            return keeper;
    }
    return new TextColorKeeper(widget);
}

void KeepTextColor(QWidget* widget, OleColor designed, Surfaces surfaces) {
    KeeperOf(widget)->Keep(widget, designed, surfaces);
}

} // namespace

void SetTextColor(QWidget* widget, OleColor designed) {
    KeepTextColor(widget, designed, Surfaces::WhatLiesUnder);
}

void SetBackgroundColor(QWidget* widget, OleColor color) {
    if (IsSystemColor(color)) {
        widget->setBackgroundRole(SystemColorRole(color));
    } else {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(true);
}

void SetColors(QWidget* widget, OleColor background, OleColor text) {
    SetBackgroundColor(widget, background);
    SetTextColor(widget, text);
}

void SetListTextColor(QWidget* list, OleColor designed) {
    KeepTextColor(list, designed, Surfaces::ItsOwn);
}

void SetListColors(QWidget* list, OleColor background, OleColor text) {
    QPalette palette = list->palette();
    for (QPalette::ColorRole surface : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(surface, ToQColor(background));
    list->setPalette(palette);
    SetListTextColor(list, text);
}
