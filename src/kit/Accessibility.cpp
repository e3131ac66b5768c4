/*
 * Keeps unseen controls out of keyboard focus and gives decorative pictures a blank accessible
 * role, through a factory that checks a widget property.
 */
#include "kit/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char decorationProperty[] = "solvaneDecoration";

QAccessibleInterface* DecorationInterface(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(decorationProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Whitespace);
}

} // namespace

void TakeOutOfTabOrder(QWidget* control) {
    control->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : control->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
}

void MarkAsDecoration(QWidget* picture) {
    // The factory is installed once, on the first picture marked. It returns nullptr for widgets
    // without the property, so they keep their usual interfaces.
    static const bool installed = [] {
        QAccessible::installFactory(DecorationInterface);
        return true;
    }();
    Q_UNUSED(installed);
    picture->setProperty(decorationProperty, true);
    picture->setFocusPolicy(Qt::NoFocus);
}
