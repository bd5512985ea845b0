#pragma once
// The chart object (kind 7691): its draw routine and its editor form. The
// form edits a chart model of the tools plug-in's chart service, previews it
// in a chart view and hands the rebuilt object to the host.
#include "services/KestrinInf.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QDialog>
#include <QImage>

#include <functional>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QChart;
class QChartView;
class TJwAdvGrid;
class TJwGridPopuMenu;

// Draws one chart object with the host's drawing functions, each line by its
// "LineType=" (1 text, 2 arrow, 3 filled circle, 4 filled rectangle, other
// plain); lines marked deleted (a hidden axis) are not drawn. Nothing without
// the host's drawing service.
void DrawOlinesByLineType(QPainter* canvas, const TOLines& olines);

class TfrmQuilnet : public QDialog, public ITarvolaFormInit, public ITarvolaFormSave, public ITarvolaFormAddDraw
{
public:
    // Raises TarvolaError "未找到JwChart插件" without the chart service.
    explicit TfrmQuilnet(QWidget* parent = nullptr);
    ~TfrmQuilnet() override;

    // An empty object starts a new chart with the sample data.
    void InitOlines(const TOLines& olines) override;
    // The rebuilt object of an edited chart; empty for a new chart.
    TOLines GetSaveOlines() override;
    // The new chart and the centre of its bounding box; empty for an edit.
    void GetAddDraw(TOLines& olines, TUserDefPoint& orgPt) override;

    bool IsNewCreate = false;
    TOLines Olines;
    TUserDefPoint BasePt;

    std::shared_ptr<JwChart::IJwChart> Chart() const { return FChart; }

    // Controls, named as their object names.
    QTabWidget* PageControl1;
    QLineEdit *edtTitle, *edtTitleSize;
    QComboBox *clrbxTitle, *cbbTitlePosition;
    QComboBox *cbbAxisList, *clrbxAxis, *cbbUnit, *clrbxAxisText;
    QLineEdit *edtAxisName, *edtAxisScale, *edtDevision, *edtAxisTextSize, *edtPositonValue, *edtArrowSize;
    QCheckBox *chkAutoPostionValue, *chkAxisIsShow;
    QComboBox* clrbxShowGridLine;
    QCheckBox* chkShowGridLine;
    QComboBox *cbbSeriesList, *clrbxSeries, *cbbSeriesStyle, *cbbSeriesPointStyle, *clrbxSeriesPoint, *clrbxSeriesMark;
    QLabel* lblSeriesPointStyle;
    QLineEdit *edtSeriesName, *edtSeriesPointSize, *edtSeriesMarkSize;
    QCheckBox* chkSeriesMark;
    QSpinBox *seRowCount, *seColCount;
    TJwAdvGrid* JwAdvGrid1;
    TJwGridPopuMenu* JwGridPopuMenu1;
    QChartView* Chart1;
    QPushButton *btnOk, *btnClose, *btnHelp, *btnOption, *btnPrint, *btnCopyBmp, *btnSavePic;

    // The preview as an image (what "位图拷贝(&B)" puts on the clipboard).
    QImage PreviewImage() const;

    // Dialogs of the chart page; tests replace them so nothing blocks.
    struct TDialogs
    {
        std::function<QString(QWidget* owner, const QString& caption, const QString& fileName, const QString& filter)>
            SaveFileName;
        std::function<void(QWidget* owner, QChartView* view)> PrintPreview;
    };
    static TDialogs& Dialogs();

    void PageControl1Change(int index);
    void btnOkClick();
    void btnCopyBmpClick();
    void btnSavePicClick();
    void btnPrintClick();
    void btnOptionClick();

private:
    std::shared_ptr<JwChart::IJwChart> NewChart() const;
    void cbbAxisListChange();
    void cbbSeriesListChange();
    void cbbSeriesStyleChange();
    void chkAutoPostionValueClick();
    void seRowCountChange();
    void seColCountChange();
    void JwAdvGrid1GridSizeChanged();
    void FillAxisList();
    void LoadAxisOption();
    void SaveAxisOption();
    void FillSeriesList();
    void LoadSeriesOption();
    void SaveSeriesOption();
    void SaveOptionPage();
    void LoadDataPage();
    void SaveDataPage();
    void DrawPreviewChart();
    TOLines GenerateChartOlines();
    void NumberRows();

    int OldActivePage = 0;
    std::shared_ptr<JwChart::IJwChart> FChart;
    bool m_initialized = false;
    // The object built when the user confirmed; empty before.
    TOLines m_confirmed;
};

// Registers kind 7691 "图表对象" with its draw routine and editor form, and
// removes the form again.
void RegisterQuilnet();
void UnregisterQuilnet();
