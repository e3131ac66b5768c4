#pragma once

#include <QFont>
#include <QString>

#include <optional>

class LinkLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The makers every window builds its controls with: each control is described in the units of
// the designed layout (twips) and made in one place, which sets every text it shows. A label
// made here never takes its text for markup.

// A place in the designed layout: left, top, width and height in twips.
struct TwipsBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct LabelDescription {
    QString ObjectName{};
    QString Text{};
    TwipsBox Box{};
    QFont Font{};
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool WordWrap = false;
    // Takes the size of its text, from the box's corner.
    bool SizeToText = false;
};

QLabel* MakeLabel(QWidget* parent, const LabelDescription& described);

struct LinkDescription {
    QString ObjectName{};
    QString Text{};
    // The vendor page a click opens; empty for a link whose window handles the click.
    QString PageKey{};
    TwipsBox Box{};
    QFont Font{};
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool WordWrap = false;
};

LinkLabel* MakeLink(QWidget* parent, const LinkDescription& described);

struct ButtonDescription {
    QString ObjectName{};
    QString Text{};
    TwipsBox Box{};
    // None: the font of the window it is on.
    std::optional<QFont> Font{};
};

QPushButton* MakeButton(QWidget* parent, const ButtonDescription& described);

// A box the user reads, never types in: its accessible name is the caption beside it.
struct BoxDescription {
    QString ObjectName{};
    QString Caption{};
    TwipsBox Box{};
    QFont Font{};
};

QLineEdit* MakeLineBox(QWidget* parent, const BoxDescription& described);
QPlainTextEdit* MakeTextBox(QWidget* parent, const BoxDescription& described);
