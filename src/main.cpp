#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!StartApplication())
        return 0;
    return application.exec();
}
