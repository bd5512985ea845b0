// Orvix: the desktop program.
#include "Startup.h"

#include "records/MemoryTuning.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QApplication>

int main(int argc, char** argv)
{
    KeepFreedMemoryForLargePages();
    QApplication app(argc, argv);
    // The program's one session: the hook slots and registries the start-up
    // fills, destroyed after the windows and the libraries are taken down.
    const TSession session;
    PrepareOrvixApplication();
    TOrvixRun run;
    try {
        StartOrvix(app.arguments().mid(1), run);
    } catch (const TarvolaError& e) {
        // A failed start-up step ends the program with its message.
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
        FinishOrvix(run);
        return 1;
    }
    const int rc = app.exec();
    FinishOrvix(run);
    return rc;
}
