#pragma once

#include <QLabel>

// A label that reads and behaves as a link: underlined, with the pointing hand, and clicked by
// the left mouse button or, once it has the keyboard focus, by Space or Enter.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& objectName, const QString& text, const QFont& font, QWidget* parent);

    // From now on a click opens this vendor page.
    void OpenOnClick(const QString& pageKey);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool DrawsAsPlainLabel() const;

    bool m_pressed = false;
};
