#pragma once
// The splash window of start-up: shows the progress of the start-up steps
// from the "Loading" notification and the plug-in loader's module
// notifications, and closes itself when a step reports the status 100.
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QProgressBar;

class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    ~TSplashForm() override;

    QLabel* lblStatus = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVer = nullptr;
    QLabel* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void OnNotify(int id, const QVariantMap& params);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int FNotifyId = 0;
    QList<int> m_subscriptions;
};

// " 2017.0.0.0 ": the program's version in the splash's form.
QString ProgramVersionText();
