#include "app/Application.h"
#include "app/CommandLine.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // A write past the file-size limit then fails like one on a full disk, and Save says so,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    AnswerCommandLine(argc, argv);
    QApplication application(argc, argv);
    if (!StartApplication(ReadingFileArguments(argc, argv)))
        return 0;
    return application.exec();
}
