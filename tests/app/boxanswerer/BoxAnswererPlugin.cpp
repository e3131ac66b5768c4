// Loaded into a started copy of the program through QT_QPA_GENERIC_PLUGINS, so that a test can
// see what the copy shows and answer its message boxes where no one can click. It writes one
// line per shown window ("window frmMain") and per message box ("box Information Solvane: ...")
// to standard output, and answers each box with its escape button (OK, or No).

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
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
