#include "app/Application.h"
#include "app/CommandLine.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    AnswerCommandLine(argc, argv);
    QApplication application(argc, argv);
    if (!StartApplication(ReadingFileArguments()))
        return 0;
    return application.exec();
}
