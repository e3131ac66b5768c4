#include "app/Application.h"
#include "app/CommandLine.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    AnswerHelpOrVersion(argc, argv);
    QApplication application(argc, argv);
    const QString readingFile = ReadingFileArgument();
    if (!StartApplication(readingFile))
        return 0;
    return application.exec();
}
