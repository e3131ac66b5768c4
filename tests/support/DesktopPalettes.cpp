/*
 * Builds the palettes that tests switch between. The light one is the current style's standard
 * palette. The dark and high-contrast ones are hand-set colour tables that go through MakePalette,
 * which feeds Qt's nine-colour palette constructor and then sets the roles that constructor leaves
 * at defaults.
 */
#include "support/DesktopPalettes.h"

#include <QApplication>
#include <QStyle>

namespace {

// The brace lists below fill these fields by position, so their order must match those lists.
struct Colors {
    QColor window;
    QColor windowText;
    QColor base;
    QColor alternateBase;
    QColor text;
    QColor button;
    QColor buttonText;
    QColor highlight;
    QColor highlightedText;
    QColor link;
    QColor linkVisited;
    QColor disabledText;
};

QPalette MakePalette(const Colors& colors) {
    // Light, dark and mid shades come from the button colour: lighter(150) scales its value by
    // 1.5, and darker(150) and darker(120) divide it by 1.5 and 1.2. Bright text is fixed white.
    QPalette palette(colors.windowText, colors.button, colors.button.lighter(150),
                     colors.button.darker(150), colors.button.darker(120), colors.text, Qt::white,
                     colors.base, colors.window);
    palette.setColor(QPalette::AlternateBase, colors.alternateBase);
    palette.setColor(QPalette::ButtonText, colors.buttonText);
    palette.setColor(QPalette::Highlight, colors.highlight);
    palette.setColor(QPalette::HighlightedText, colors.highlightedText);
    palette.setColor(QPalette::Link, colors.link);
    palette.setColor(QPalette::LinkVisited, colors.linkVisited);
    // Tooltips take the box colours, so they read like the rest of the palette.
    palette.setColor(QPalette::ToolTipBase, colors.base);
    palette.setColor(QPalette::ToolTipText, colors.text);
    palette.setColor(QPalette::PlaceholderText, colors.disabledText);
    // Disabled window, box and button text all share the one dimmed colour, as placeholder text
    // does.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colors.disabledText);
    return palette;
}

} // namespace

QPalette LightPalette() {
    // Asks the running application's style, so a QApplication must exist before this is called.
    return QApplication::style()->standardPalette();
}

QPalette DarkPalette() {
    return MakePalette({QColor(0x2a2e32), QColor(0xfcfcfc), QColor(0x1b1e20), QColor(0x232629),
                        QColor(0xfcfcfc), QColor(0x31363b), QColor(0xfcfcfc), QColor(0x3daee9),
                        QColor(0xfcfcfc), QColor(0x1d99f3), QColor(0x9b59b6), QColor(0x6e7175)});
}

QPalette HighContrastPalette() {
    return MakePalette({Qt::black, Qt::white, Qt::black, Qt::black, Qt::white, Qt::black, Qt::white,
                        Qt::yellow, Qt::black, Qt::yellow, Qt::yellow, QColor(0x00ff00)});
}
