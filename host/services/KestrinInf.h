#pragma once
// Interfaces and service paths of the tools plug-in. Modules that keep
// geometry as text (a section outline inside another object's property text)
// find the line-format service in the service tree under these paths and
// compile against this header only.
#include "records/PubTypes.h"

#include <QString>
#include <QUuid>

#include <memory>

inline const QString PATH_JwChart = QStringLiteral("/Services/Tools/JwChart");
inline const QString PATH_LineFormat = QStringLiteral("/Services/Tools/LineFormat");
inline const QString PATH_LineFormatJson = QStringLiteral("/Services/Tools/LineFormat/LineFormatJson");
inline const QString PATH_LineFormatXml = QStringLiteral("/Services/Tools/LineFormat/LineFormatXml");
// Answers IExportACAD3D (platform's cad/ExportACAD3D.h), a new exporter for
// every request.
inline const QString PATH_ExportACAD3D = QStringLiteral("/Services/Tools/AutoCAD/ExportACAD3D");

// JSON or XML text of object lines and pages, read back without loss of any
// line field. Every request at one of the two paths gets a new instance.
class ILineFormat
{
public:
    static inline const QUuid IID{"{E289947E-280A-49CB-A9B9-5110402AB43B}"};
    virtual ~ILineFormat() = default;
    // Writes the page or object to the file (replacing it) or returns it as text.
    virtual void Formater(const TOLinesSet& data, const QString& fileName) = 0;
    virtual QString Formater(const TOLinesSet& data) = 0;
    virtual void Formater(const TOLines& data, const QString& fileName) = 0;
    virtual QString Formater(const TOLines& data) = 0;
    // Clears `data` and fills it from the file or text.
    virtual void LoadFromFile(TOLinesSet& data, const QString& fileName) = 0;
    virtual void LoadFromStr(TOLinesSet& data, const QString& str) = 0;
    virtual void LoadFromFile(TOLines& data, const QString& fileName) = 0;
    virtual void LoadFromStr(TOLines& data, const QString& str) = 0;
};

// The chart names live in their own namespace: the drawing control has
// axis classes of the same names, and both end up in one process.
namespace JwChart {

// ---- Chart model --------------------------------------------------------
// A two-axis chart drawn with ordinary object lines. Every request at
// PATH_JwChart yields a new, empty chart owned by the caller's reference;
// the parts live as long as the chart. The enumerations are stored as these
// integers.
enum TJwTitlePosition
{
    tTop = 0,
    tBottom = 1,
    tNone = 2
};
enum TJwAxisDataType
{
    adFloat = 0,
    adDateTime = 1
};
enum TJwAxisPosition
{
    apLeft = 0,
    apBottom = 1
};
enum TJwSeriesType
{
    stPolyLine = 0,
    stPlot = 1,
    stCylinder = 2
};
enum TJwSeriesPointType
{
    sptNone = 0,
    sptCircle = 1,
    sptSolidCircle = 2,
    sptTriangle = 3,
    sptSolidTriangle = 4
};

// A data point: the texts as the user typed them, and the point in drawing
// units after the axes' transfer.
struct TJwChartPoint
{
    QString X;
    QString Y;
    TUserDefPoint Pt;
};

class IJwChartBase
{
public:
    static inline const QUuid IID{"{522FC560-E75E-4D66-9DB8-A7ECB8A3B077}"};
    virtual ~IJwChartBase() = default;
    virtual QString GetCaption() const = 0;
    virtual void SetCaption(const QString& value) = 0;
};

class IJwChartTitle : public IJwChartBase
{
public:
    static inline const QUuid IID{"{ED354CA1-C93D-4A71-AF44-0154202CCB5F}"};
    virtual int GetColor() const = 0;
    virtual TJwTitlePosition GetPosition() const = 0;
    virtual double GetSize() const = 0;
    virtual void SetColor(int value) = 0;
    virtual void SetPosition(TJwTitlePosition value) = 0;
    virtual void SetSize(double value) = 0;
};

class IJwChartLegend
{
public:
    static inline const QUuid IID{"{91D2D6D8-C409-4CE1-9934-B75A147C6691}"};
    virtual ~IJwChartLegend() = default;
};

class IJwAxis : public IJwChartBase
{
public:
    static inline const QUuid IID{"{C2C18E1E-A5FA-4EB0-905E-3D215ACE163C}"};
    virtual double GetArrowSize() const = 0;
    virtual bool GetAutoPositionValue() const = 0;
    virtual int GetColor() const = 0;
    virtual TJwAxisDataType GetDataType() const = 0;
    virtual QString GetDivision() const = 0;
    virtual int GetDivisionTextColor() const = 0;
    virtual double GetDivisionTextSize() const = 0;
    virtual bool GetIsShow() const = 0;
    virtual double GetMaxValue() const = 0;
    virtual double GetMinValue() const = 0;
    virtual QString GetPositionValue() const = 0;
    virtual TJwAxisPosition GetPostion() const = 0;
    virtual double GetScale() const = 0;
    virtual void SetArrowSize(double value) = 0;
    virtual void SetAutoPositionValue(bool value) = 0;
    virtual void SetColor(int value) = 0;
    virtual void SetDataType(TJwAxisDataType value) = 0;
    virtual void SetDivision(const QString& value) = 0;
    virtual void SetDivisionTextColor(int value) = 0;
    virtual void SetDivisionTextSize(double value) = 0;
    virtual void SetIsShow(bool value) = 0;
    virtual void SetMaxValue(double value) = 0;
    virtual void SetPositionValue(const QString& value) = 0;
    virtual void SetScale(double value) = 0;
    // The drawing coordinate of an axis value text (adFloat: the number times
    // the scale; adDateTime: days since 1899-12-30), and the label text of a
    // coordinate. Raise EConvertError for a text that does not read.
    virtual double TransferValue(const QString& value) const = 0;
    virtual QString UnTransferValue(double value) const = 0;
};

class IJwAxisList
{
public:
    static inline const QUuid IID{"{B6C6AAF0-735B-481E-BD32-E7F170B4F7BF}"};
    virtual ~IJwAxisList() = default;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int value) = 0;
    // Item 0 the horizontal axis "X", item 1 the vertical axis "Y"; another
    // index raises EArgumentOutOfRange.
    virtual std::shared_ptr<IJwAxis> GetItems(int index) const = 0;
    virtual std::shared_ptr<IJwAxis> AcitveAxis() const = 0;
};

class IJwSeries : public IJwChartBase
{
public:
    static inline const QUuid IID{"{2D6C87B1-2CCF-458C-B17F-D74207ABCB3E}"};
    virtual int GetPointCount() const = 0;
    virtual TJwChartPoint GetItems(int index) const = 0;
    // Stores a copy whose Pt is transferred again through the axes.
    virtual void SetItems(int index, const TJwChartPoint& value) = 0;
    virtual int GetColor() const = 0;
    virtual bool GetIsMark() const = 0;
    virtual int GetMarkColor() const = 0;
    virtual double GetMarkSize() const = 0;
    virtual int GetPointColor() const = 0;
    virtual double GetPointSize() const = 0;
    virtual TJwSeriesPointType GetPointType() const = 0;
    virtual TJwSeriesType GetSeriesType() const = 0;
    virtual void SetColor(int value) = 0;
    virtual void SetIsMark(bool value) = 0;
    virtual void SetMarkColor(int value) = 0;
    virtual void SetMarkSize(double value) = 0;
    virtual void SetPointColor(int value) = 0;
    virtual void SetPointSize(double value) = 0;
    virtual void SetPointType(TJwSeriesPointType value) = 0;
    virtual void SetSeriesType(TJwSeriesType value) = 0;
    virtual void Clear() = 0;
    virtual void AddPointXY(const QString& x, const QString& y) = 0;
};

class IJwSeriesList
{
public:
    static inline const QUuid IID{"{BC81EEDD-E3F9-4455-B59A-68BE32DEC959}"};
    virtual ~IJwSeriesList() = default;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int value) = 0;
    virtual std::shared_ptr<IJwSeries> GetItem(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual int GetMaxPointCount() const = 0;
    virtual void Clear() = 0;
    virtual void AddNewSeries() = 0;
    virtual void DeleteSeries(int index) = 0;
    virtual void DeleteSeriesRange(int index, int count) = 0;
    virtual std::shared_ptr<IJwSeries> AcitveSeries() const = 0;
};

class IJwChart
{
public:
    static inline const QUuid IID{"{CAE5626D-F660-4D64-977A-8984D57ECFC2}"};
    virtual ~IJwChart() = default;
    virtual std::shared_ptr<IJwAxisList> GetAxisList() const = 0;
    virtual bool GetIsShowGridLine() const = 0;
    virtual std::shared_ptr<IJwChartLegend> GetLegend() const = 0;
    virtual std::shared_ptr<IJwSeriesList> GetSeriesList() const = 0;
    virtual int GetShowGridLineColor() const = 0;
    virtual std::shared_ptr<IJwChartTitle> GetTitle() const = 0;
    virtual void SetShowGridLineColor(int value) = 0;
    virtual void SetIsShowGridLine(bool value) = 0;
    // The chart as one object of kind 7691 centred on basePt, every setting
    // in its keys. Raises TarvolaError when no series draws anything or an
    // axis has no usable tick spacing.
    virtual TOLines SaveToOlines(const TUserDefPoint& basePt) = 0;
    // Rebuilds the model from such an object; nothing for an empty object.
    // A series that cannot be read is left out and reported as a warning.
    virtual void LoadFromOlines(const TOLines& olines) = 0;
};

} // namespace JwChart
