#include "BrenlowFrm.h"

#include "DudOzaDates.h"
#include "DudOzaKeys.h"
#include "explorer/DudOzaMsgPack.h"
#include "explorer/InformationExploreP.h"
#include "forms/JwDraw.h"
#include "jwdraw/JwDrawObjects.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"

#include <QColorDialog>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QAction>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");

int LineTypeOf(const TLine& l) { return int(GetDouble(l.lineStr, kLineType)); }

TOLines LinesOf(const TOLines& o, int type)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (LineTypeOf(o[i]) == type)
            r.append(o[i]);
    return r;
}

// The object without its mark lines, then the marks given.
TOLines WithMarks(const TOLines& o, const TOLines& marks)
{
    TOLines r{o.value(0)};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (LineTypeOf(o[i]) != 2)
            r.append(o[i]);
    for (qsizetype i = 1; i < marks.size(); ++i) {
        TLine l = marks[i];
        Parse(l.lineStr, kLineType, QStringLiteral("2"));
        r.append(l);
    }
    return r;
}

QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void ShowColour(QPushButton* b, TColor c)
{
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(c).name()));
}

// Draws a project object: its mark filled in the mark's colour, its flags,
// its outline and, when selected, the selection frame.
class TDrawDudOza : public TJwBaseObjectType
{
public:
    void Draw(const TJwDrawObject& item, TJwCanvas* theCan, bool select, bool& handle) override
    {
        handle = true;
        if (!FJwDrawTool)
            return;
        const TOLines outline = LinesOf(item.Data, 1);
        const TOLines marks = LinesOf(item.Data, 2);
        if (marks.size() > 1)
            FJwDrawTool->DrawFillPolygon(theCan, marks);
        const TUserDefRect r = FJwDrawTool->CalculateGeneralOLinesLimit(outline);
        const QString props = item.Data.size() > 1 ? item.Data[1].lineStr : QString();
        for (int n = 1;; ++n) {
            const QString flag = QStringLiteral("Mark.%1.Flag=").arg(n);
            if (GetString(props, flag).isEmpty())
                break;
            const int f = int(std::lround(GetDouble(props, flag)));
            if (f == 0)
                continue;
            int code = int(std::lround(GetDouble(props, QStringLiteral("Mark.%1.FlagPosition=").arg(n)))) & 0xFF;
            // A position outside the eight anchors stands at the top centre.
            if (code > 7)
                code = 1;
            const TColor colour = TColor(std::lround(GetDouble(props, QStringLiteral("Mark.%1.FlagColor=").arg(n))));
            FJwDrawTool->DrawMarkFlag(theCan, f, colour, DudOzaFlagAnchor(r, code),
                                      GetString(props, QStringLiteral("Mark.%1.Args=").arg(n)));
        }
        FJwDrawTool->DrawOlines(theCan, outline);
        if (select)
            FJwDrawTool->DrawSelectFlag(theCan, 1, r);
    }
};

// "Select": a mouse-button release picks the object under the mouse and
// makes it the query form's active object.
class TActionSelect : public TJwBaseAction
{
public:
    void MouseEvent(void*, TJwMouseKind kind, TJwMouseButton, TJwShiftState, const TUserDefPoint& userPnt,
                    const QPoint&) override
    {
        if (kind != mkMouseUp || !FJwOM)
            return;
        const uint32_t h = FJwOM->PickEntity(userPnt, true);
        if (!h)
            return;
        FJwObjectHandle = h;
        if (TfrmBrenlow* form = CurrentQueryForm()) {
            form->ActiveOlines = FJwOM->GetDrawObject(h).Data;
            form->ChangeAcitveOlines();
        }
        if (FOnFinishNotify)
            FOnFinishNotify(this);
    }
    void Init() override { FJwObjectHandle = 0; }
    void Reset() override { FJwObjectHandle = 0; }
    bool ReDrawWhenFinish() override { return true; }
    void SetObjectsManger(const IJwObjectsMangerPtr& value) override { FJwOM = value; }
    void SetFinishNotify(const TJwNotifyEvent& notify) override { FOnFinishNotify = notify; }

private:
    TJwNotifyEvent FOnFinishNotify;
    IJwObjectsMangerPtr FJwOM;
    uint32_t FJwObjectHandle = 0;
};

QString ReadTemplate(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(
            QStringLiteral("无法打开报表模板“%1”：%2").arg(QDir::toNativeSeparators(path), f.errorString()));
    const QByteArray bytes = f.readAll();
    const std::optional<QStringConverter::Encoding> enc = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(enc.value_or(QStringConverter::Utf8));
    return decode(bytes);
}

} // namespace

TfrmBrenlow*& CurrentQueryForm()
{
    static TfrmBrenlow* form = nullptr;
    return form;
}

TfrmBrenlow::TfrmBrenlow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBrenlow"));
    setWindowTitle(QStringLiteral("工程信息查询"));
    JwDraw1 = new TJwDraw(this);
    JwDraw1->SetBackgroundColor(0xFFFFFF);
    JwDraw1->SetSelectPrecision(10);
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("缩小"), this, [this] { JwDraw1->ZoomOut(); });
    menu->addAction(QStringLiteral("放大"), this, [this] { JwDraw1->ZoomIn(); });
    menu->addAction(QStringLiteral("平移"), this, [this] { JwDraw1->ExecCommond(QStringLiteral("Pan")); });
    menu->addAction(QStringLiteral("全显"), this, [this] { JwDraw1->ZoomAll(); });
    JwDraw1->SetPopupMenu(menu);
    JwDraw1->installEventFilter(this);

    PageControl1 = new QTabWidget(this);
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setOpenLinks(false);
    PageControl1->addTab(WebBrowser1, QStringLiteral("当前选择"));
    auto* progressTab = new QWidget(this);
    auto* box = new QGroupBox(QStringLiteral("进度计划显示"), progressTab);
    DateTimePicker1 = new QDateTimeEdit(box);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DateTimePicker1->setCalendarPopup(true);
    ColorBuild = new QPushButton(box);
    ColorFinish = new QPushButton(box);
    ShowColour(ColorBuild, BuildColor);
    ShowColour(ColorFinish, FinishColor);
    btnStart = new QPushButton(QStringLiteral("开始处理"), box);
    auto* bl = new QVBoxLayout(box);
    auto row = [box, bl](const QString& label, QWidget* w) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(label, box));
        r->addWidget(w, 1);
        bl->addLayout(r);
    };
    row(QStringLiteral("截止时间："), DateTimePicker1);
    row(QStringLiteral("正在施工："), ColorBuild);
    row(QStringLiteral("已经完工："), ColorFinish);
    bl->addWidget(btnStart);
    btnRestore = new QPushButton(QStringLiteral("恢复显示"), progressTab);
    ProgressBar1 = new QProgressBar(progressTab);
    auto* pl = new QVBoxLayout(progressTab);
    pl->addWidget(box);
    pl->addWidget(btnRestore);
    pl->addWidget(ProgressBar1);
    pl->addStretch();
    PageControl1->addTab(progressTab, QStringLiteral("进度图"));
    WebBrowser2 = new QTextBrowser(this);
    WebBrowser2->setOpenLinks(false);
    PageControl1->setTabVisible(PageControl1->addTab(WebBrowser2, QStringLiteral("全部汇总")), false);
    actZoomRect = new QAction(QStringLiteral("actZoomRect"), this);
    actZoomRect->setObjectName(QStringLiteral("actZoomRect"));
    actModelRestore = new QAction(QStringLiteral("模型恢复"), this);
    actModelRestore->setObjectName(QStringLiteral("actModelRestore"));
    addActions({actZoomRect, actModelRestore});

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(JwDraw1);
    split->addWidget(PageControl1);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    auto* status = new QStatusBar(this);
    StatusPos = new QLabel(status);
    StatusName = new QLabel(status);
    StatusCount = new QLabel(status);
    status->addWidget(new QLabel(QStringLiteral("X,Y:"), status));
    status->addWidget(StatusPos, 1);
    status->addWidget(new QLabel(QStringLiteral("当前对象："), status));
    status->addWidget(StatusName, 1);
    status->addWidget(new QLabel(QStringLiteral("共有对象："), status));
    status->addWidget(StatusCount);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(split, 1);
    l->addWidget(status);

    connect(ColorBuild, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ToQColor(BuildColor), this);
        if (c.isValid()) {
            BuildColor = TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
            ShowColour(ColorBuild, BuildColor);
        }
    });
    connect(ColorFinish, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ToQColor(FinishColor), this);
        if (c.isValid()) {
            FinishColor = TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
            ShowColour(ColorFinish, FinishColor);
        }
    });
    connect(btnStart, &QPushButton::clicked, this, [this] { ColourByProgress(); });
    connect(btnRestore, &QPushButton::clicked, this, [this] { RestoreDisplay(); });
    setWindowState(Qt::WindowMaximized);
}

TfrmBrenlow::~TfrmBrenlow()
{
    if (CurrentQueryForm() == this)
        CurrentQueryForm() = nullptr;
}

QString TfrmBrenlow::MaxWidthForClick(int clientWidth)
{
    return clientWidth - 20 > 1050 ? QStringLiteral("%1px").arg(clientWidth - 20) : QStringLiteral("1050px");
}

QString TfrmBrenlow::MaxWidthForResize(int clientWidth)
{
    return clientWidth <= 1050 ? QStringLiteral("1050px") : QStringLiteral("%1px").arg(clientWidth - 20);
}

QString TfrmBrenlow::BriefFile() const { return QDir(AppPath).filePath(QStringLiteral("报表模板/项目信息简报.html")); }

void TfrmBrenlow::FormInitialize()
{
    CurrentQueryForm() = this;
    DateTimePicker1->setDateTime(QDateTime::currentDateTime());
    AppPath = HostAppPath();
    IsFirst = true;
    qmc.Compile(ReadTemplate(FindFileNoCase(AppPath, QStringLiteral("报表模板/项目信息简报模板.html"))),
                QStringLiteral("<%"), QStringLiteral("%>"));
    JwDraw1->ObjectsManger()->RegisterObjectType(std::make_shared<TDrawDudOza>(), kLineTypeObjectKind);
    JwDraw1->RegisterJwAction(QStringLiteral("Select"), std::make_shared<TActionSelect>());
    JwDraw1->SetDefaultActionName(QStringLiteral("Select"));
    OlinesSet = TOLinesSet{TOLines()};
    if (auto pages =
            GetServiceByPathAndIID<IPageDataManagerService>(QStringLiteral("/Services/PageDataManagerService")))
        OlinesSet = pages->ExtractOlinesSetFromOnePage(-1, kLineTypeObjectKind, QStringLiteral("ObjectTypeName="),
                                                       QStringLiteral("工程信息"));
    DudOza = GetDudOzaloreService();
    showObjects(OlinesSet);
    StatusCount->setText(QString::number(std::max<qsizetype>(0, OlinesSet.size() - 1)));
}

void TfrmBrenlow::showObjects(const TOLinesSet& set)
{
    JwDraw1->ObjectsManger()->Clear();
    TOLinesSet objects{TOLines()};
    for (qsizetype i = 1; i < set.size(); ++i)
        objects.append(set[i]);
    if (objects.size() > 1)
        JwDraw1->ObjectsManger()->AppendObjectList(objects);
    JwDraw1->ZoomAll();
    JwDraw1->ReDraw();
}

void TfrmBrenlow::ChangeAcitveOlines()
{
    if (ActiveOlines.size() < 2)
        return;
    StatusName->setText(GetString(ActiveOlines[1].lineStr, QStringLiteral("Name=")));
    if (DudOza && DudOza->LoadFromOlines(ActiveOlines, true)) {
        MaxWidth = MaxWidthForClick(WebBrowser1->viewport()->width());
        ShowProjectBrief();
    }
}

void TfrmBrenlow::ShowProjectBrief(bool afterResize)
{
    if (!DudOza)
        return;
    const QString props = DudOza->GetPropertyStr();
    TDudOzaMsgPack* pack = DudOza->GetMsgPack();
    TDudOzaGridData plan, progress;
    DudOza->RestoreGrid(QStringLiteral("{F1181EF4-4640-4866-967B-796B3173E2E5}"), &plan);
    DudOza->RestoreGrid(QStringLiteral("{AC95CB54-B8DD-4800-A153-7ED110EB6E50}"), &progress);
    const QDateTime nowTime = QDateTime::currentDateTime();
    const QList<TProcRecord> procs = BuildProcessRecords(plan, progress, DateTimeToNumber(nowTime));
    const QList<TFileRecord> files = BuildFileRecords(pack->ItemByName(QStringLiteral("FileList")),
                                                      nowTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    Q_UNUSED(afterResize);
    // Looked up after the grids were restored, which may add members to the pack.
    const TMsgNode* property = pack->ItemByName(QStringLiteral("Property"));
    const QString html = qmc.Replace([&](const QString& name, const QString& param) -> QString {
        if (name == QLatin1String("Name"))
            return HtmlEscape(GetString(props, QStringLiteral("Name=")));
        if (name == QLatin1String("K"))
            return HtmlEscape(GetString(props, QStringLiteral("K=")));
        if (name == QLatin1String("About"))
            return BriefLines(property ? property->StrByName(QStringLiteral("Describe")) : QString());
        if (name == QLatin1String("Mark"))
            return BriefLines(property ? property->StrByName(QStringLiteral("Memo")) : QString());
        if (name == QLatin1String("FinishList"))
            return QStringLiteral("");
        if (name == QLatin1String("Now"))
            return nowTime.toString(QStringLiteral("yyyy/MM/dd"));
        if (name == QLatin1String("max-width"))
            return MaxWidth;
        if (name == QLatin1String("Rows") || name == QLatin1String("FileTableRows")) {
            TBriefTemplate row;
            row.Compile(param, QStringLiteral("%"), QStringLiteral("%"));
            // Not null when there is no row: a null answer would leave the
            // macro in the brief as written.
            QString out = QStringLiteral("");
            if (name == QLatin1String("Rows")) {
                for (const TProcRecord& r : procs)
                    out += row.Replace([&r](const QString& f, const QString&) { return ProcField(r, f); });
            } else {
                for (const TFileRecord& r : files)
                    out += row.Replace([&r](const QString& f, const QString&) { return FileField(r, f); });
            }
            return out;
        }
        return QString();
    });
    LastBrief = html;
    const QString file = BriefFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encode(html);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        ShowMessageBox(
            QStringLiteral("简报文件“%1”无法写入：%2").arg(QDir::toNativeSeparators(file), out.errorString()),
            MB_OK | MB_ICONWARNING);
        return;
    }
    if (IsFirst) {
        WebBrowser1->setSource(QUrl::fromLocalFile(file));
        IsFirst = false;
    } else {
        WebBrowser1->reload();
        WebBrowser1->verticalScrollBar()->setValue(0);
        WebBrowser1->horizontalScrollBar()->setValue(0);
    }
}

// Whether the project holds objects to show; says so when it holds none.
bool TfrmBrenlow::HasObjectsToShow(const QString& what) const
{
    if (OlinesSet.size() > 1)
        return true;
    ShowMessageBox(QStringLiteral("当前工程中没有工程信息对象，无法%1。").arg(what), MB_OK | MB_ICONWARNING);
    return false;
}

void TfrmBrenlow::ColourByProgress()
{
    if (!HasObjectsToShow(QStringLiteral("按进度着色")))
        return;
    const double cut = DateTimeToNumber(DateTimePicker1->dateTime());
    TOLinesSet shown{TOLines()};
    const int n = int(OlinesSet.size()) - 1;
    ProgressBar1->setRange(0, std::max(1, n));
    int started = 0;
    for (int i = 1; i <= n; ++i) {
        const TOLines& o = OlinesSet[i];
        ProgressBar1->setValue(i);
        if (o.size() < 2) {
            shown.append(o);
            continue;
        }
        const QString props = o[1].lineStr;
        const int state = ProgressAt(props, cut);
        if (state == 0) {
            shown.append(WithMarks(o, {TLine()}));
            continue;
        }
        ++started;
        const TColor colour = state == 2 ? FinishColor : BuildColor;
        TOLines marks = LinesOf(o, 2);
        if (marks.size() > 1) {
            marks[1].LineColor = colour;
        } else if (DudOza) {
            const int dir = int(std::lround(GetDouble(props, QStringLiteral("BuildDirection="), 1)));
            double dis = ReadSplitDis(props);
            if (!(dis >= 0.001))
                dis = 1;
            try {
                marks = DudOza->CreateMarkOlinesByFillOlines(LinesOf(o, 1), TBuildDirection(std::clamp(dir, 0, 3)), 1.0,
                                                             dis, colour);
            } catch (const TarvolaError&) {
                marks = {TLine()};
            }
        }
        shown.append(WithMarks(o, marks));
    }
    ProgressBar1->reset();
    showObjects(shown);
    // Nothing is coloured: the user learns why rather than seeing no change.
    if (started == 0)
        ShowMessageBox(QStringLiteral("截止时间%1前没有已开工的工程信息对象（未录入工序计划的对象按未开工显示），"
                                      "没有可着色的对象。")
                           .arg(DateTimePicker1->date().toString(QStringLiteral("yyyy/MM/dd"))),
                       MB_OK | MB_ICONINFORMATION);
}

void TfrmBrenlow::RestoreDisplay()
{
    if (HasObjectsToShow(QStringLiteral("恢复显示")))
        showObjects(OlinesSet);
}

// The world position under the mouse, shown as the drawing moves under it.
bool TfrmBrenlow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == JwDraw1 && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const TUserDefPoint p = JwDraw1->Axis()->GetUserPointInt(at);
        StatusPos->setText(QString::asprintf("%.3f ,  %.3f", p.X, p.Y));
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBrenlow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    JwDraw1->ZoomAll();
    if (ActiveOlines.size() > 1 && DudOza && !IsFirst) {
        MaxWidth = MaxWidthForResize(WebBrowser1->viewport()->width());
        ShowProjectBrief(true);
    }
}
