#pragma once
// The records of an open project as the project manager holds them and the
// project file stores them: per-page window data, the pages' object sets and
// the attachments. Element 0 of every array is unused.
#include "records/PubTypes.h"

#include <QByteArray>
#include <QList>

// View, snap and display settings and working lines of one page.
struct TWindowData
{
    QString pageName;
    bool GridSnapOn = false;
    bool CharacteristicPointSnaped = false;
    bool isShowLineWheight = false;
    bool isGridPointSnapOn = false;
    bool isEndPointSnaped = false;
    bool isMidPointSnaped = false;
    bool isPerticularPointSnaped = false;
    bool isTangentPointSnaped = false;
    bool isCenterPointSnaped = false;
    bool isIntersectionPointSnaped = false;
    bool isOrthoMode = false;
    bool isHuanHeArclineChraterriticPointSnaped = false;
    bool isParallelLineSnaped = false;
    bool isSkewIntersectionPointSnaped = false;
    double du = 0;
    double fen = 0;
    double miao = 0;
    bool isVirtulIntersectionPointSnaped = false;
    bool isNeedClearVirtualLine = false;
    TLine virtualline;
    TUserDefPoint movePt;
    bool isShowDotAtLineEnd = false;
    bool GridVisibled = false;
    double CopyWidth = 0;
    double CopyHeight = 0;
    int32_t PageType = 0;
    int32_t Orintation = 0;
    bool isShowLineWeight = false;
    double fontSize = 0;
    double arrowSize = 0;
    double jrSize = 0;
    double surpportSize = 0;
    double loadShowSize = 0;
    double orthSnapedSpace = 0;
    int32_t enviromentStyleType = 0;
    int32_t selectedOlinesUseType = 0;
    double steelBundleCrossSize = 0;
    int32_t backColor = 0;
    TLine ActiveDimLine;
    TLine activeTextLine;
    TLine initialApplicationLine;
    TLine CopyRightLine;
    TLine activeLine;
    TLine workLine;
    TLine BrigeDesignLine1;
    TLine BrigeDesignLine2;
    TLine RoadCalculationLine;
    TLine Line2;
    TLine FileMimaLine;
    TLine Line12;
    TLine Line13;
    TLine Line14;
    TLine measureLine;
    TLine Line16;
    TLine Line17;
    TLine Line18;
    TLine Line19;
    TLine Line20;
    TLine Line21;
    TLine Line22;
    TLine Line23;
    TLine Line24; // the page's view transform
    TLine Line25;
    TLine Line26;
    TLine Line27;
    TLine Line28;
    TLine Line29;
    TLine Line30;
};

// One attachment of a line (LineGroupTag 88888888, number in tagD).
struct TLineStreamItem
{
    int32_t ID = 0;
    bool IsPicture = false;
    // The bytes are loaded (a non-picture attachment is read on demand).
    bool IsHas = false;
    QByteArray LineStream;
};

using TWindowDataSet = QList<TWindowData>;
using TPageOlinesSet = QList<TOLinesSet>;
using TLineStreamList = QList<TLineStreamItem>;

// The whole project.
struct TPageOlinesSetData
{
    TWindowDataSet WindowDataSet;
    TPageOlinesSet pageOlinesSet;
    TLineStreamList LineStreamList;
};
