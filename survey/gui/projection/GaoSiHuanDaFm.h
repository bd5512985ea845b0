#pragma once
// "高斯投影正反算": geodetic coordinates to Gauss-Krüger plane coordinates
// (forward), back (inverse), and plane coordinates from one central meridian
// to another (zone change). Points are typed into the input grids or read
// from "*.BL" / "*.XY" text files; nothing goes to the page. Opened from
// item 5 "高斯坐标换算" of the tools gallery.
#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TGaoSiHuanDaiFm : public QDialog
{
public:
    explicit TGaoSiHuanDaiFm(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // ellipsoid
    QLineEdit* Edit1 = nullptr;     // 长半轴a
    QLineEdit* Edit2 = nullptr;     // 扁率f 1/
    QLineEdit* Edit3 = nullptr;     // 中央子午线经度 (ddd.mmss)
    QLineEdit* Edit4 = nullptr;     // X加常数
    QLineEdit* Edit5 = nullptr;     // Y加常数
    QLineEdit* Edit6 = nullptr;     // target central meridian of the zone change
    QPushButton* Button1 = nullptr; // 导入
    QPushButton* Button2 = nullptr; // 计算
    QPushButton* Button3 = nullptr; // EXCEL表
    QPushButton* Button4 = nullptr; // 关闭(&C)
    QTabWidget* PageControl1 = nullptr;
    // Input and result grids of the three tabs (row 0 the headings).
    QTableWidget* StringGrid[7] = {};
    QSpinBox* SpinEdit[4] = {};
    // The example lists "算例一" … "算例三" of the three tabs (ComboBox2 … 4).
    QComboBox* ExampleBox[4] = {};

    void ComboBox1Change(int index);
    // "算例一" imports the tab's example file beside the program; the other
    // examples do nothing.
    void ExampleChange(int tab, int index);
    // The tab's grids get count + 1 rows.
    void SpinEditChange(int tab, int count);
    // Imports the file chosen for the active tab into its input grid.
    void Button1Click();
    // Computes every row up to the point count of the active tab; false
    // (rows before the bad one computed, the error shown) when a parameter
    // or a cell is not a number.
    bool Button2Click();
    // The active tab's points and parameters as a new result workbook in
    // the export folder, opened with the desktop's program (its path shown
    // when none opens it); false (shown) when it cannot be written.
    bool Button3Click();
    // The name of the workbook Button3Click writes for a tab.
    QString ResultWorkbookPath(int tab) const;
    // Reads a coordinate file into a grid: one row per non-empty line, n
    // fields. A file that cannot be read changes nothing.
    void openfile(const QString& fileName, int n, QTableWidget* grid, QSpinBox* spin);
    // str2 split at str1 into at most count fields; missing fields empty.
    static QStringList stringFenJie(const QString& str1, const QString& str2, int count);

    // The open dialog of the import; tests replace it.
    static std::function<QString(QWidget* owner, const QString& title, const QString& filter)>& OpenFileName();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Compute(int tab);
    void FitGridWidths();
    // Refuses a semi-major axis not above 0 and a flattening denominator not
    // above 1, naming the field and the value typed.
    void CheckEllipsoid() const;
};
