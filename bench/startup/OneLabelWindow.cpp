// The floor for start-up: a Qt program that shows one window with one label in the desktop's
// default font. Any program that shows text pays at least this much.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Solvane"));
    label.show();
    return application.exec();
}
