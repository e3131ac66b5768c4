// Loaded into a started copy of the program through QT_QPA_GENERIC_PLUGINS, so that a test can
// see what the copy shows and answer its message boxes where no one can click. It writes one
// line per shown window ("window frmMain") and per message box ("box Information Solvane: ...")
// to standard output, and answers each box with its escape button (OK, or No).
// With SOLVANE_PROBE_TEXTS set it also writes what each shown window says: one line per caption
// ("text frmMain/Label1: Name") and per paragraph of a rich-text box ("document frmSave/RTB: ...").
// SOLVANE_PROBE_CLICK="frmSignDetails/cmdPrint" clicks that button once its window shows.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Report(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void Answer(QMessageBox* box) {
    const char* icon = QMetaEnum::fromType<QMessageBox::Icon>().valueToKey(box->icon());
    Report(
        QStringLiteral("box %1 %2: %3").arg(QLatin1String(icon), box->windowTitle(), box->text()));
    QAbstractButton* button = box->escapeButton();
    if (!button)
        button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().constFirst();
    if (button)
        button->click();
}

void ReportTexts(QWidget* window) {
    const QString prefix = window->objectName() + u'/';
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            text = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(child))
            text = frame->title();
        else if (auto* document = qobject_cast<QTextEdit*>(child)) {
            for (const QString& line : document->toPlainText().split(u'\n', Qt::SkipEmptyParts))
                Report(QStringLiteral("document ") + prefix + child->objectName() +
                       QStringLiteral(": ") + line);
            continue;
        }
        if (!text.isEmpty())
            Report(QStringLiteral("text ") + prefix + child->objectName() + QStringLiteral(": ") +
                   text);
    }
}

void ClickIfAsked(QWidget* window) {
    const QString asked = qEnvironmentVariable("SOLVANE_PROBE_CLICK");
    if (asked.section(u'/', 0, 0) != window->objectName())
        return;
    if (auto* button = window->findChild<QAbstractButton*>(asked.section(u'/', 1)))
        button->click();
}

class BoxAnswerer : public QObject {
public:
    BoxAnswerer() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            QTimer::singleShot(0, box, [box] { Answer(box); });
        else
            Report(QStringLiteral("window ") + widget->objectName());
        if (!qobject_cast<QMessageBox*>(widget) &&
            qEnvironmentVariableIsSet("SOLVANE_PROBE_TEXTS")) {
            ReportTexts(widget);
            QTimer::singleShot(0, widget, [widget] { ClickIfAsked(widget); });
        }
        return false;
    }
};

} // namespace

class BoxAnswererPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "BoxAnswerer.json")

public:
    QObject* create(const QString&, const QString&) override { return new BoxAnswerer; }
};

#include "BoxAnswererPlugin.moc"
