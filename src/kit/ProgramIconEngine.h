#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

// The program icon without its drawing cost at start: nothing is drawn until a picture is asked
// for, the sizes X11 asks of a window icon come pre-drawn from the resources, and any other
// picture is drawn from the icon's vector source, as before.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

    // The resource holding the pre-drawn picture of a side, or an empty string if there is none.
    static QString PreDrawnPicture(int side);

private:
    QMap<int, QPixmap> m_preDrawn;
};
