#pragma once
// The chart model behind PATH_JwChart: a title, two axes and data series,
// turned into one object of plain lines (kind 7691) that carries every
// setting in its keys, and rebuilt from such an object.
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <QList>

namespace JwChart {

class TJwChart;

// Caption and back-reference to the chart (not counted) of the title, the
// axes and the series.
template <class I>
class TJwChartBaseClass : public I
{
public:
    explicit TJwChartBaseClass(TJwChart* owner) : FOwner(owner) {}
    QString GetCaption() const override { return FCaption; }
    void SetCaption(const QString& value) override { FCaption = value; }
    virtual void LoadFromOlines(const TOLines& olines) = 0;

protected:
    QString FCaption;
    TJwChart* FOwner;
};

class TJwChartTitle : public TJwChartBaseClass<IJwChartTitle>
{
public:
    explicit TJwChartTitle(TJwChart* owner);
    int GetColor() const override { return FColor; }
    TJwTitlePosition GetPosition() const override { return FPosition; }
    double GetSize() const override { return FSize; }
    void SetColor(int value) override { FColor = value; }
    void SetPosition(TJwTitlePosition value) override { FPosition = value; }
    void SetSize(double value) override { FSize = value; }
    void LoadFromOlines(const TOLines& olines) override;
    TOLines SaveToOlines(const TUserDefRect& rect) const;

private:
    int FColor = 0;
    TJwTitlePosition FPosition = tTop;
    double FSize = 1.0;
};

class TJwAxis : public TJwChartBaseClass<IJwAxis>
{
public:
    TJwAxis(TJwChart* owner, TJwAxisPosition position);
    double GetArrowSize() const override { return FArrowSize; }
    bool GetAutoPositionValue() const override { return FAutoPositionValue; }
    int GetColor() const override { return FColor; }
    TJwAxisDataType GetDataType() const override { return FDataType; }
    QString GetDivision() const override { return FDivision; }
    int GetDivisionTextColor() const override { return FDivisionTextColor; }
    double GetDivisionTextSize() const override { return FDivisionTextSize; }
    bool GetIsShow() const override { return FIsShow; }
    double GetMaxValue() const override { return FMaxValue; }
    double GetMinValue() const override { return FMinValue; }
    QString GetPositionValue() const override { return FPositionValue; }
    TJwAxisPosition GetPostion() const override { return FPosition; }
    double GetScale() const override { return FScale; }
    void SetArrowSize(double value) override { FArrowSize = value; }
    void SetAutoPositionValue(bool value) override { FAutoPositionValue = value; }
    void SetColor(int value) override { FColor = value; }
    void SetDataType(TJwAxisDataType value) override { FDataType = value; }
    void SetDivision(const QString& value) override { FDivision = value; }
    void SetDivisionTextColor(int value) override { FDivisionTextColor = value; }
    void SetDivisionTextSize(double value) override { FDivisionTextSize = value; }
    void SetIsShow(bool value) override { FIsShow = value; }
    void SetMaxValue(double value) override { FMaxValue = value; }
    void SetPositionValue(const QString& value) override { FPositionValue = value; }
    void SetScale(double value) override { FScale = value; }
    double TransferValue(const QString& value) const override;
    QString UnTransferValue(double value) const override;
    void LoadFromOlines(const TOLines& olines) override;
    TOLines SaveToOlines(const TLine& baseLine, const TLine& otherBaseLine, const TUserDefPoint& orgPt) const;

private:
    double FScale = 1.0;
    int FColor = 0;
    TJwAxisDataType FDataType = adFloat;
    QString FDivision = QStringLiteral("1");
    int FDivisionTextColor = 0;
    double FDivisionTextSize = 0.6;
    TJwAxisPosition FPosition;
    double FArrowSize = 0.3;
    bool FIsShow = true;
    double FMinValue = 0;
    double FMaxValue = 0;
    QString FPositionValue = QStringLiteral("0");
    bool FAutoPositionValue = true;
};

class TJwAxisList : public IJwAxisList
{
public:
    explicit TJwAxisList(TJwChart* owner);
    int GetItemIndex() const override { return FItemIndex; }
    void SetItemIndex(int value) override { FItemIndex = value; }
    std::shared_ptr<IJwAxis> GetItems(int index) const override;
    std::shared_ptr<IJwAxis> AcitveAxis() const override;
    // The point with Pt transferred through the horizontal and vertical axis.
    TJwChartPoint TransferPoint(const TJwChartPoint& point) const;
    void LoadFromOlines(const TOLines& olines);
    TOLines SaveToOlines(const TUserDefRect& rect, TUserDefPoint& orgPt) const;

private:
    QList<std::shared_ptr<TJwAxis>> FList;
    TJwChart* FOwner;
    int FItemIndex = -1;
};

class TJwSeries : public TJwChartBaseClass<IJwSeries>
{
public:
    explicit TJwSeries(TJwChart* owner);
    int GetPointCount() const override { return int(FPointList.size()); }
    TJwChartPoint GetItems(int index) const override;
    void SetItems(int index, const TJwChartPoint& value) override;
    int GetColor() const override { return FColor; }
    bool GetIsMark() const override { return FIsMark; }
    int GetMarkColor() const override { return FMarkColor; }
    double GetMarkSize() const override { return FMarkSize; }
    int GetPointColor() const override { return FPointColor; }
    double GetPointSize() const override { return FPointSize; }
    TJwSeriesPointType GetPointType() const override { return FPointType; }
    TJwSeriesType GetSeriesType() const override { return FSeriesType; }
    void SetColor(int value) override { FColor = value; }
    void SetIsMark(bool value) override { FIsMark = value; }
    void SetMarkColor(int value) override { FMarkColor = value; }
    void SetMarkSize(double value) override { FMarkSize = value; }
    void SetPointColor(int value) override { FPointColor = value; }
    void SetPointSize(double value) override { FPointSize = value; }
    void SetPointType(TJwSeriesPointType value) override { FPointType = value; }
    void SetSeriesType(TJwSeriesType value) override { FSeriesType = value; }
    void Clear() override { FPointList.clear(); }
    void AddPointXY(const QString& x, const QString& y) override;
    void LoadFromOlines(const TOLines& olines) override;
    TOLines SaveToOlines(TUserDefRect& rect);

private:
    void GenreatePoint(TOLines& lines, const TJwChartPoint& p) const;
    void GenreateMarkText(TOLines& lines, const TJwChartPoint& p) const;
    QString PointData() const;

    QList<TJwChartPoint> FPointList;
    int FColor = 0;
    TJwSeriesType FSeriesType = stPolyLine;
    TJwSeriesPointType FPointType = sptSolidCircle;
    double FPointSize = 0.3;
    int FPointColor = 0;
    bool FIsMark = false;
    double FMarkSize = 0.6;
    int FMarkColor = 0;
};

class TJwSeriesList : public IJwSeriesList
{
public:
    explicit TJwSeriesList(TJwChart* owner) : FOwner(owner) {}
    int GetItemIndex() const override { return FItemIndex; }
    void SetItemIndex(int value) override { FItemIndex = value; }
    std::shared_ptr<IJwSeries> GetItem(int index) const override;
    int GetCount() const override { return int(FList.size()); }
    int GetMaxPointCount() const override;
    void Clear() override;
    void AddNewSeries() override;
    void DeleteSeries(int index) override;
    void DeleteSeriesRange(int index, int count) override;
    std::shared_ptr<IJwSeries> AcitveSeries() const override;
    void LoadFromOlines(const TOLines& olines);
    TOLines SaveToOlines(TUserDefRect& rect) const;

private:
    TJwChart* FOwner;
    QList<std::shared_ptr<TJwSeries>> FList;
    int FItemIndex = -1;
};

class TJwChartLegend : public IJwChartLegend
{};

class TJwChart : public TJwService, public IJwChart
{
public:
    TJwChart();
    void* QueryInterface(const QUuid& iid) override;

    std::shared_ptr<IJwAxisList> GetAxisList() const override { return FAxisList; }
    bool GetIsShowGridLine() const override { return FIsShowGridLine; }
    std::shared_ptr<IJwChartLegend> GetLegend() const override { return FLegend; }
    std::shared_ptr<IJwSeriesList> GetSeriesList() const override { return FSeriesList; }
    int GetShowGridLineColor() const override { return FShowGridLineColor; }
    std::shared_ptr<IJwChartTitle> GetTitle() const override { return FTitle; }
    void SetShowGridLineColor(int value) override { FShowGridLineColor = value; }
    void SetIsShowGridLine(bool value) override { FIsShowGridLine = value; }
    TOLines SaveToOlines(const TUserDefPoint& basePt) override;
    void LoadFromOlines(const TOLines& olines) override;

    const TJwAxisList& AxisList() const { return *FAxisList; }

private:
    std::shared_ptr<TJwChartTitle> FTitle;
    std::shared_ptr<TJwAxisList> FAxisList;
    std::shared_ptr<TJwSeriesList> FSeriesList;
    std::shared_ptr<TJwChartLegend> FLegend;
    bool FIsShowGridLine = false;
    int FShowGridLineColor = 12632256; // silver
};

// Every request at PATH_JwChart yields a new chart.
class TJwChartService : public TQService
{
public:
    TJwChartService();
    TQServicePtr GetInstance() override;
};

} // namespace JwChart

void RegisterJwChartService();
void UnregisterJwChartService();
