#pragma once
// The start-up sequence of Orvix, split so that tests and the benchmark run
// it without an event loop: StartOrvix brings the program up to the point
// where the event loop would run, FinishOrvix takes it down again.
#include <QPointer>
#include <QStringList>

class TfrmRibbonDev;
class TMainForm;
class TMainFormDrawing;
class TProjectManager;
class TSplashForm;

struct TOrvixRun
{
    QPointer<TSplashForm> Splash;
    TfrmRibbonDev* Ribbon = nullptr;
    TProjectManager* Manager = nullptr; // the program's ProjectManager(), not owned
    TMainForm* MainForm = nullptr;      // owned by the ribbon window once docked
    TMainFormDrawing* Drawing = nullptr;
};

// Application title, organisation and application names (so the user's
// configuration folder is the same on every run) and the optional style
// sheet "Luna.vsf" beside the executable.
void PrepareOrvixApplication();

// The install function of every area library, in library order (core has
// nothing to install), after the message box window; and their reverse
// (the box stays until FinishOrvix has shown the last warnings).
void InstallOrvixLibraries();
void UninstallOrvixLibraries();

// Libraries, splash, ribbon window with the docked drawing window, plug-in
// host, command registration and the project named by Args (the program's
// arguments without the program name) or a new one.
// Run holds what was made so far also when a step raises.
void StartOrvix(const QStringList& args, TOrvixRun& run);
// Frees the windows and finalises the services (writes the configuration).
void FinishOrvix(TOrvixRun& run);
