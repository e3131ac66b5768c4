/*
 * Keeps designed text colours readable in rich text. SetDesignedForeground stores the designed
 * colour as a format property alongside the shown foreground. FitTextColors recomputes every run
 * marked this way against a paper colour, and KeepTextReadable reruns it whenever the box's
 * palette changes. Formats set without SetDesignedForeground are never recoloured.
 */
#include "kit/DocumentColors.h"

#include "kit/ReadableColor.h"
#include "kit/TextFormatProperties.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The box is its QObject parent, so the keeper is deleted with the box and needs no other handle.
class DocumentColorKeeper : public QObject {
public:
    explicit DocumentColorKeeper(QTextEdit* box)
        : QObject(box) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            auto* box = static_cast<QTextEdit*>(watched);
            // Colouring the text again changes no content: nothing that watches the content for
            // the user's doings is told.
            const QSignalBlocker quiet(box->document());
            FitTextColors(*box->document(), box->palette().color(QPalette::Base));
            box->viewport()->update();
        }
        // Returning false lets the box handle the palette change as usual as well.
        return false;
    }
};

} // namespace

void SetDesignedForeground(QTextCharFormat& format, OleColor designed, const QColor& paper) {
    format.setProperty(TextFormatProperty::DesignedColor, designed);
    format.setForeground(ReadableOn(ToQColor(designed), paper));
}

void FitTextColors(QTextDocument& document, const QColor& paper) {
    struct Run {
        int Start;
        int End;
        QColor Color;
    };
    // Collected first: recolouring a run may join it to its neighbours and move the fragments.
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(TextFormatProperty::DesignedColor))
                continue;
            const QColor chosen = ReadableOn(
                ToQColor(format.property(TextFormatProperty::DesignedColor).toUInt()), paper);
            // Only runs whose colour differs are changed, so a second call with the same paper
            // edits nothing.
            if (format.foreground().color() != chosen)
                runs.append({fragment.position(), fragment.position() + fragment.length(), chosen});
        }
    }
    QTextCursor cursor(&document);
    // The edit block groups all the recolouring into one undo step.
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        cursor.setPosition(run.Start);
        cursor.setPosition(run.End, QTextCursor::KeepAnchor);
        QTextCharFormat recolored;
        recolored.setForeground(run.Color);
        // Merging sets only the foreground, so the DesignedColor property and the rest of the
        // format are kept.
        cursor.mergeCharFormat(recolored);
    }
    cursor.endEditBlock();
}

void KeepTextReadable(QTextEdit* box) {
    new DocumentColorKeeper(box);
}
