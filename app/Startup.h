#pragma once
// The start-up sequence of Orvix, split so that tests and the benchmark run
// it without an event loop: StartOrvix brings the program up to the point
// where the event loop would run, FinishOrvix takes it down again.
#include <QPointer>
#include <QStringList>

class TfrmRibbonDev;
class TSplashForm;
class QWidget;

struct TOrvixRun
{
    QPointer<TSplashForm> Splash;
    TfrmRibbonDev* Ribbon = nullptr;
    QWidget* MainForm = nullptr;
};

// Application title, organisation and application names (so the user's
// configuration folder is the same on every run) and the optional style
// sheet "Luna.vsf" beside the executable.
void PrepareOrvixApplication();

// Services, splash, ribbon window with the docked drawing window, plug-in
// host, command registration and the project named by Args (the program's
// arguments without the program name) or a new one.
TOrvixRun StartOrvix(const QStringList& args);
// Frees the windows and finalises the services (writes the configuration).
void FinishOrvix(TOrvixRun& run);
