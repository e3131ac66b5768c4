#include "app/Translations.h"
#include "core/Reading.h"
#include "kit/MessageBoxes.h"
#include "kit/ReadableColor.h"
#include "report/ReportPrinting.h"
#include "support/DesktopPalettes.h"
#include "support/EveryWindow.h"
#include "support/ProgramWindows.h"
#include "support/SampleReading.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Text reads well from this contrast ratio on (WCAG 2, level AA for body text).
constexpr double readableContrast = 4.5;

const QString messageBox = QStringLiteral("message box");
// Every window, and a message box of the program's own.
QStringList Windows() {
    QStringList names;
    for (const WindowMaker& window : EveryWindow())
        names << window.ObjectName;
    return names << messageBox;
}

QWidget* MakeWindow(const QString& name) {
    static Reading reading;
    FillSampleReading(reading);
    for (const WindowMaker& window : EveryWindow()) {
        if (window.ObjectName == name)
            return window.Make(reading);
    }
    qFatal("no window %s", qPrintable(name));
}

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s is not active", qPrintable(window->objectName()));
}

// Shows the window, active, and hands it to check. A message box is the program's own, shown
// as the program shows one, checked while it is open and then answered.
void WithWindow(const QString& name, const std::function<void(QWidget*)>& check) {
    if (name != messageBox) {
        QWidget* window = MakeWindow(name);
        ShowActive(window);
        check(window);
        return;
    }
    QTimer::singleShot(0, [&check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            qFatal("no message box came up");
        ShowActive(box);
        check(box);
        box->button(QMessageBox::Ok)->click();
    });
    ShowInformation(nullptr, QStringLiteral("Please Enter Your Name"));
}

// The application hands a new palette to its widgets through the event loop.
void SwitchPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The part of the widget that its window shows, in the window's coordinates: every ancestor
// clips it.
QRect ShownPart(const QWidget* widget) {
    const QWidget* window = widget->window();
    const auto inWindow = [window](const QWidget* each) {
        return each->rect().translated(each->mapTo(window, QPoint()));
    };
    QRect shown = inWindow(widget);
    for (const QWidget* each = widget; !each->isWindow(); each = each->parentWidget())
        shown &= inWindow(each->parentWidget());
    return shown;
}

// What the widget shows, in its window's coordinates: a label its text (its box may run past
// the window's edge, as the report window's advertisement does), any other control all of it.
QRect Content(const QWidget* widget) {
    QRect content = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        content = label->fontMetrics().boundingRect(label->contentsRect(),
                                                    int(label->alignment()) | wrap, label->text());
    }
    return content.translated(widget->mapTo(widget->window(), QPoint()));
}

bool WhollyInSight(const QWidget* widget) {
    return widget->isVisible() && ShownPart(widget).contains(Content(widget));
}

QString NameOf(const QWidget* widget) {
    return widget->window()->objectName() + u'/' + widget->objectName() + u' ' +
           QLatin1String(widget->metaObject()->className());
}

// One text and the colour it is painted on.
struct PaintedText {
    QString what;
    QColor text;
    QColor under;
};

// A window always paints its background; any other widget only when it fills it.
QColor ColorUnder(const QWidget* widget) {
    const QWidget* filler = widget;
    while (!filler->isWindow() && !filler->autoFillBackground())
        filler = filler->parentWidget();
    return filler->palette().color(filler->backgroundRole());
}

bool HasEnabledEntry(const QWidget* menu) {
    for (const QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->text().isEmpty())
            return true;
    }
    return false;
}

// Every character of the document in its own colour, or the box's text colour where it has none.
void AddDocumentRuns(QList<PaintedText>& texts, const QString& what, const QTextDocument& document,
                     const QColor& defaultText, const QColor& paper) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QColor text = format.hasProperty(QTextFormat::ForegroundBrush)
                                    ? format.foreground().color()
                                    : defaultText;
            texts.append({QStringLiteral("%1 \"%2\"").arg(what, it.fragment().text().left(30)),
                          text, paper});
        }
    }
}

// Each text of the window in the colours the Fusion style paints it in: buttons, lists and
// boxes on their own surfaces, the menu bar's entries on the bar, a menu's entries on the menu,
// and labels, captions and check boxes on whatever lies under them. The report box gives every
// run of its document, on screen and as printed on white paper.
QList<PaintedText> TextsOf(QWidget* window) {
    QList<PaintedText> texts;
    const auto add = [&texts](const QWidget* widget, QPalette::ColorRole text,
                              const QColor& under) {
        const QPalette::ColorGroup group =
            widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        texts.append({NameOf(widget), widget->palette().color(group, text), under});
    };
    const auto own = [](const QWidget* widget, QPalette::ColorRole surface) {
        return widget->palette().color(surface);
    };
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        if (HasEnabledEntry(menu))
            add(menu, QPalette::Text, own(menu, QPalette::Window));
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || ShownPart(widget).isEmpty())
            continue;
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            if (HasEnabledEntry(bar))
                add(bar, QPalette::ButtonText, own(bar, QPalette::Window));
        } else if (const auto* box = qobject_cast<const QTextEdit*>(widget)) {
            const QColor base = box->viewport()->palette().color(QPalette::Base);
            const QColor text = box->palette().color(QPalette::Text);
            AddDocumentRuns(texts, NameOf(box), *box->document(), text, base);
            AddDocumentRuns(texts, NameOf(box) + QStringLiteral(" printed"),
                            *PrintableCopy(*box->document()), text, Qt::white);
        } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget)) {
            if (!lines->toPlainText().isEmpty())
                add(lines, QPalette::Text, own(lines->viewport(), QPalette::Base));
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            if (!line->text().isEmpty())
                add(line, QPalette::Text, own(line, QPalette::Base));
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            if (!list->currentText().isEmpty())
                add(list, QPalette::ButtonText, own(list, QPalette::Button));
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (!button->text().isEmpty())
                add(button, QPalette::ButtonText, own(button, QPalette::Button));
        } else if (const auto* option = qobject_cast<const QAbstractButton*>(widget)) {
            if (!option->text().isEmpty())
                add(option, QPalette::WindowText, ColorUnder(option));
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty())
                add(label, QPalette::WindowText, ColorUnder(label));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            if (!frame->title().isEmpty())
                add(frame, QPalette::WindowText, ColorUnder(frame));
        }
    }
    return texts;
}

void CheckEveryTextReadable(QWidget* window) {
    const QList<PaintedText> texts = TextsOf(window);
    QVERIFY(!texts.isEmpty());
    for (const PaintedText& painted : texts) {
        const double contrast = ContrastRatio(painted.text, painted.under);
        QVERIFY2(contrast >= readableContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                .arg(painted.what, painted.text.name(), painted.under.name())
                                .arg(contrast, 0, 'f', 2)));
    }
}

// A screen reader stops on every picture it is shown; one without a name says nothing.
void CheckNoUnnamedPicture(QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::Graphic && !child->state().invisible) {
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
        CheckNoUnnamedPicture(child);
    }
}

void WalkTabChainRound(QWidget* window) {
    QWidget* const first = QApplication::focusWidget();
    QVERIFY(first);
    QWidget* focused = first;
    for (int stops = 0; stops < 100; ++stops) {
        QVERIFY2(WhollyInSight(focused), qPrintable(NameOf(focused)));
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == window);
        if (focused == first)
            break;
    }
    QCOMPARE(focused, first);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tabChainStaysInSight_data();
    void tabChainStaysInSight();
    void everyTextReadable_data();
    void everyTextReadable();
    void noLabelTakesMarkup_data();
    void noLabelTakesMarkup();
};

void AccessibilityTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void AccessibilityTest::cleanup() {
    DeleteProgramWindows();
    SwitchPalette(LightPalette());
}

void AccessibilityTest::tabChainStaysInSight_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : Windows())
        QTest::newRow(qPrintable(window)) << window;
}

void AccessibilityTest::tabChainStaysInSight() {
    QFETCH(QString, window);
    WithWindow(window, [&window](QWidget* shown) {
        WalkTabChainRound(shown);
        // Qt's message box shows its icon as a picture without a name; that one is Qt's own.
        if (window != messageBox)
            CheckNoUnnamedPicture(QAccessible::queryAccessibleInterface(shown));
    });
}

// Each window under each palette, opened under it or opened under another one and then
// switched, as when the desktop changes while the program runs.
void AccessibilityTest::everyTextReadable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("openedUnder");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("language");

    const std::pair<const char*, QPalette> palettes[] = {{"light", LightPalette()},
                                                         {"dark", DarkPalette()},
                                                         {"high contrast", HighContrastPalette()}};
    for (const auto& [name, palette] : palettes) {
        const bool light = palette == LightPalette();
        const QPalette other = light ? DarkPalette() : LightPalette();
        for (const QString& window : Windows()) {
            QTest::addRow("%s, %s", name, qPrintable(window))
                << window << palette << palette << QStringLiteral("en");
            QTest::addRow("%s, %s, switched from %s", name, qPrintable(window),
                          light ? "dark" : "light")
                << window << other << palette << QStringLiteral("en");
            // Translated texts take other room, and the colours under them must still read.
            for (const QString& language : TranslatedLanguages())
                QTest::addRow("%s, %s, in %s", name, qPrintable(window), qPrintable(language))
                    << window << palette << palette << language;
        }
    }
}

void AccessibilityTest::everyTextReadable() {
    QFETCH(QString, window);
    QFETCH(QPalette, openedUnder);
    QFETCH(QPalette, palette);
    QFETCH(QString, language);

    InstallTranslations({language});
    const auto english = qScopeGuard([] { RemoveTranslations(); });
    SwitchPalette(openedUnder);
    WithWindow(window, [&palette](QWidget* shown) {
        SwitchPalette(palette);
        CheckEveryTextReadable(shown);
    });
}

void AccessibilityTest::noLabelTakesMarkup_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : Windows()) {
        if (window != messageBox)
            QTest::newRow(qPrintable(window)) << window;
    }
}

// A name, a date or any field may come from the user or a file, so no label of the program
// ever reads its text as markup: every one that shows text is plain text, links included.
void AccessibilityTest::noLabelTakesMarkup() {
    QFETCH(QString, window);
    const std::unique_ptr<QWidget> shown(MakeWindow(window));
    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    int textLabels = 0;
    for (const QLabel* label : labels) {
        // A picture shows no text.
        if (!label->pixmap().isNull() || label->objectName().startsWith(u"pic"))
            continue;
        ++textLabels;
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    QVERIFY(textLabels > 0);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
