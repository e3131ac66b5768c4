#pragma once

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The support window's ways to close, for every test that closes it: Exit or the close box,
// each at once and after the window was hidden and shown again three times.
inline void AddWaysToCloseSupportWindow() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("hideAndShow");
    QTest::newRow("Exit") << false << 0;
    QTest::newRow("close box") << true << 0;
    QTest::newRow("Exit after hiding and showing") << false << 3;
    QTest::newRow("close box after hiding and showing") << true << 3;
}

// Hides and shows the shown support window as often as the row says, then closes it its way.
inline void CloseSupportWindow(QWidget* support) {
    QFETCH(bool, closeBox);
    QFETCH(int, hideAndShow);
    for (int turn = 0; turn < hideAndShow; ++turn) {
        support->hide();
        support->show();
    }
    if (closeBox)
        support->windowHandle()->close();
    else
        QTest::mouseClick(support->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
}
