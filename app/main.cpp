// Orvix: the desktop program.
#include "Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareOrvixApplication();
    TOrvixRun run = StartOrvix(app.arguments().mid(1));
    const int rc = app.exec();
    FinishOrvix(run);
    return rc;
}
