/*
 * Builds each kind of control from its description, applying its object name, font, text and twips
 * box, with the box converted to pixels by TwipsRect. Line boxes and text boxes are always
 * read-only and take their caption as their accessible name. A link is wired to open a page only
 * when its description gives a page key.
 */
#include "kit/Controls.h"

#include "kit/LinkLabel.h"
#include "kit/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QRect Pixels(const TwipsBox& box) {
    return TwipsRect(box.Left, box.Top, box.Width, box.Height);
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const LabelDescription& described) {
    auto* label = new QLabel(parent);
    label->setObjectName(described.ObjectName);
    // Names, dates and every other field may come from the user or a file: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(described.Text);
    label->setFont(described.Font);
    label->setGeometry(Pixels(described.Box));
    label->setAlignment(described.Alignment);
    label->setWordWrap(described.WordWrap);
    // adjustSize runs after the text, font and word wrap are set, so the label is sized to all of
    // them and keeps the corner set by setGeometry.
    if (described.SizeToText)
        label->adjustSize();
    return label;
}

LinkLabel* MakeLink(QWidget* parent, const LinkDescription& described) {
    auto* link = new LinkLabel(described.ObjectName, described.Text, described.Font, parent);
    link->setGeometry(Pixels(described.Box));
    link->setAlignment(described.Alignment);
    link->setWordWrap(described.WordWrap);
    if (!described.PageKey.isEmpty())
        link->OpenOnClick(described.PageKey);
    return link;
}

QPushButton* MakeButton(QWidget* parent, const ButtonDescription& described) {
    auto* button = new QPushButton(described.Text, parent);
    button->setObjectName(described.ObjectName);
    if (described.Font)
        button->setFont(*described.Font);
    button->setGeometry(Pixels(described.Box));
    return button;
}

// Takes the same description as MakeTextBox but makes a single-line box.
QLineEdit* MakeLineBox(QWidget* parent, const BoxDescription& described) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(described.ObjectName);
    box->setFont(described.Font);
    box->setGeometry(Pixels(described.Box));
    box->setReadOnly(true);
    box->setAccessibleName(described.Caption);
    return box;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const BoxDescription& described) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(described.ObjectName);
    box->setFont(described.Font);
    box->setGeometry(Pixels(described.Box));
    box->setReadOnly(true);
    // Selection by mouse and keyboard stays available in the read-only box so its text can be
    // copied, and setTabChangesFocus lets Tab leave the box.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setAccessibleName(described.Caption);
    return box;
}
