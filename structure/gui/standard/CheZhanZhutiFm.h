#pragma once
// "车站主体结构计算对象": the editor of the metro station body (kind 1617).
// Opened by the object dispatcher; its commands change the current page
// themselves and close the dialog.
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
struct TStationInput;

class TCheZhanZhutiFm : public QDialog
{
public:
    explicit TCheZhanZhutiFm(QWidget* parent = nullptr);

    TOLines Olines;
    TUserDefPoint CopyBasePt;
    TLine CopyLeftLine, CopyRightLine;

    QTabWidget* PageControl1 = nullptr;
    QWidget* SizePage = nullptr;         // 结构尺寸与模型创建
    QWidget* LoadPage = nullptr;         // 土压力与其它荷载
    QSpinBox* SpinEdit1 = nullptr;       // earth-pressure segments
    QSpinBox* SpinEdit2 = nullptr;       // stories
    QSpinBox* SpinEdit3 = nullptr;       // bays
    QTableWidget* StringGrid1 = nullptr; // earth pressure
    QTableWidget* StringGrid2 = nullptr; // loads
    QTableWidget* StringGrid3 = nullptr; // story heights
    QTableWidget* StringGrid4 = nullptr; // bay widths
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;

    void FormInitialize();
    // " 图式创建或修改(&S)"; false when a message was shown and the page kept.
    bool Button5Click();
    // "有限元模型创建（&M）".
    bool Button3Click();
    void Button2Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    // The frame of the current tables at the object's top-left corner (sets CopyBasePt).
    void Get1617Olines(TOLines& result);
    // Clears the station's linked objects and appends the load diagram of the frame.
    void CreateLoadOlinesSet(const TOLines& cheZhanOlines);
    static void ClearLinkedOlinesSet(double objFlag);
    static void ExtractHorizontalOlines(const TOLines& cheZhanOlines, int rowXh, TOLines& result);
    static double GetLoadMaxValue() { return 80; }

private:
    void FormCreate();
    // Runs the command; on success repaints and closes, else shows its message.
    bool RunAndClose(const std::function<void()>& command);
    TStationInput ReadInput() const;
};

void InstallCheZhanZhutiEditor();
