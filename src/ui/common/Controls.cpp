/*
 * Factories that build the program's labels, links, buttons and read-only boxes from spec structs
 * whose boxes are in twips. Each box is turned into pixels through TwipsRect. Every widget is
 * created with its parent, which then owns it.
 */
#include "ui/common/Controls.h"

#include "ui/common/LinkLabel.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QRect Pixels(const TwipsBox& box) {
    return TwipsRect(box.Left, box.Top, box.Width, box.Height);
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new QLabel(parent);
    label->setObjectName(spec.ObjectName);
    // Names, dates and every other field may come from the user or a file: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(spec.Text);
    label->setFont(spec.Font);
    label->setGeometry(Pixels(spec.Box));
    label->setAlignment(spec.Alignment);
    label->setWordWrap(spec.WordWrap);
    // Sizing to the text keeps the box's top-left corner but replaces the width and height from
    // the spec.
    if (spec.SizeToText)
        label->adjustSize();
    return label;
}

LinkLabel* MakeLink(QWidget* parent, const LinkSpec& spec) {
    auto* link = new LinkLabel(spec.ObjectName, spec.Text, spec.Font, parent);
    link->setGeometry(Pixels(spec.Box));
    link->setAlignment(spec.Alignment);
    link->setWordWrap(spec.WordWrap);
    // With an empty page key the link still emits clicked, but no page is opened.
    if (!spec.PageKey.isEmpty())
        link->OpenOnClick(spec.PageKey);
    return link;
}

QPushButton* MakeButton(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new QPushButton(spec.Text, parent);
    button->setObjectName(spec.ObjectName);
    // Without a font in the spec, the button keeps the font it inherits from its parent.
    if (spec.Font)
        button->setFont(*spec.Font);
    button->setGeometry(Pixels(spec.Box));
    return button;
}

QLineEdit* MakeLineBox(QWidget* parent, const BoxSpec& spec) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(spec.ObjectName);
    box->setFont(spec.Font);
    box->setGeometry(Pixels(spec.Box));
    // Line and text boxes only show values. Their caption becomes the accessible name that screen
    // readers announce.
    box->setReadOnly(true);
    box->setAccessibleName(spec.Caption);
    return box;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const BoxSpec& spec) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(spec.ObjectName);
    box->setFont(spec.Font);
    box->setGeometry(Pixels(spec.Box));
    box->setReadOnly(true);
    // Read-only still lets the user select and copy, by mouse or keyboard.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus on rather than being taken as input, so keyboard users can pass the box.
    box->setTabChangesFocus(true);
    box->setAccessibleName(spec.Caption);
    return box;
}
