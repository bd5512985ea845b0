#pragma once
// The rotation dialog of the rotate action: base point and angle (degrees),
// initialised from the line from the base point to the direction point.
#include "records/PubTypes.h"

#include <QDialog>

class QLineEdit;

class TobjRotateFm : public QDialog
{
public:
    explicit TobjRotateFm(QWidget* parent = nullptr);
    // X and Y from the line's start, the angle its direction in degrees (0
    // when its ends are closer than 1e-4).
    void FormInitialize(const TLine& line);

    QLineEdit* EditX() const { return m_x; }
    QLineEdit* EditY() const { return m_y; }
    QLineEdit* EditAngle() const { return m_angle; }

    // "确定(&O)": reads angle, X and Y and closes; "关闭" closes without reading.
    void OkClick();
    void CloseClick();

    double RoatateAngle = 0; // degrees
    TUserDefPoint basePoint{0, 0};

    // Shows the dialog on the line; base point and angle (radians) as read.
    static void Run(const TLine& line, TUserDefPoint& base, double& angle, QWidget* parent = nullptr);

private:
    QLineEdit* AddEdit(int tag, bool isAngle);
    QLineEdit* m_x;
    QLineEdit* m_y;
    QLineEdit* m_angle;
    QList<QObject*> m_guards; // the input checks of the three edits
};
