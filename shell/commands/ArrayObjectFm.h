#pragma once
// The array dialog ("对象阵列"): copies of an object on a rotated grid of rows
// and columns, appended to the page; the last settings are kept in the
// page's window data (Line12).
#include "project/PageOlinesSetData.h"
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

class TArrayObjectFm : public QDialog
{
public:
    explicit TArrayObjectFm(QWidget* parent = nullptr);
    // The remembered settings of the window data (null: the defaults).
    void FormInitialize(TWindowData* windowData);
    // Makes the array of Olines and stores the settings; a spacing or angle
    // that is not a number raises the conversion error and makes nothing.
    void Button1Click();

    QSpinBox* SpinEdit1() const { return m_rows; }
    QSpinBox* SpinEdit2() const { return m_cols; }
    QLineEdit* Edit1() const { return m_rowH; }
    QLineEdit* Edit2() const { return m_colW; }
    QLineEdit* Edit3() const { return m_angle; }

    TOLines Olines;
    QString oldV;

    // Shows the dialog modally on the object.
    static void Run(const TOLines& o, TWindowData* windowData, QWidget* parent = nullptr);

private:
    void Edit1Change(QLineEdit* edit);
    QSpinBox* m_rows;
    QSpinBox* m_cols;
    QLineEdit* m_rowH;
    QLineEdit* m_colW;
    QLineEdit* m_angle;
    QButtonGroup* m_kind;
    TWindowData* m_window = nullptr;
};
