// Configuration sets: settings of the property line, the default set and its
// column definitions, the list of sets and the stored shortcut codes.
#include "rail/VeldmarSet.h"

#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <array>
#include <utility>

namespace {

constexpr int kShift = 8192;
constexpr int kCtrl = 16384;
constexpr int kAlt = 32768;

// Virtual key codes of the keys other than letters and digits.
const std::array<std::pair<int, Qt::Key>, 40> kVirtualKeys{{
    {8, Qt::Key_Backspace},      {9, Qt::Key_Tab},          {13, Qt::Key_Return},       {27, Qt::Key_Escape},
    {32, Qt::Key_Space},         {33, Qt::Key_PageUp},      {34, Qt::Key_PageDown},     {35, Qt::Key_End},
    {36, Qt::Key_Home},          {37, Qt::Key_Left},        {38, Qt::Key_Up},           {39, Qt::Key_Right},
    {40, Qt::Key_Down},          {45, Qt::Key_Insert},      {46, Qt::Key_Delete},       {106, Qt::Key_Asterisk},
    {107, Qt::Key_Plus},         {109, Qt::Key_Minus},      {111, Qt::Key_Slash},       {186, Qt::Key_Semicolon},
    {187, Qt::Key_Equal},        {188, Qt::Key_Comma},      {189, Qt::Key_Minus},       {190, Qt::Key_Period},
    {191, Qt::Key_Slash},        {192, Qt::Key_QuoteLeft},  {219, Qt::Key_BracketLeft}, {220, Qt::Key_Backslash},
    {221, Qt::Key_BracketRight}, {222, Qt::Key_Apostrophe}, {112, Qt::Key_F1},          {113, Qt::Key_F2},
    {114, Qt::Key_F3},           {115, Qt::Key_F4},         {116, Qt::Key_F5},          {117, Qt::Key_F6},
    {118, Qt::Key_F7},           {119, Qt::Key_F8},         {120, Qt::Key_F9},          {121, Qt::Key_F10},
}};

// Keypad keys (106, 107, 109, 111) carry the keypad modifier in Qt.
bool IsKeypadCode(int vk) { return vk == 106 || vk == 107 || vk == 109 || vk == 111; }

struct ColumnDef
{
    const char* Name;
    int DecimalPlaces;
    int Limited;
    double LimitIMin, LimitIMax, LimitIIMin, LimitIIMax;
    int Displayed;
    int Export;
    int Width;
};

constexpr ColumnDef Plain(const char* name, int dp, int lim, int disp, int exp, int w)
{
    return {name, dp, lim, 0, 0, 0, 0, disp, exp, w};
}
constexpr ColumnDef Limits(const char* name, double l1, double l2, int disp, int w)
{
    return {name, 1, 0, -l1, l1, -l2, l2, disp, 0, w};
}

const char* const kPointName = "点号.";

const std::array<ColumnDef, 53> kDefaultColumns{{
    Plain("测量点", 0, 1, 0, 0, 47),
    Plain("轨枕ID号", 0, 1, 0, 0, 47),
    Plain("内插.", 0, 1, 1, 0, 100),
    Plain("里程", 3, 1, 0, 0, 70),
    {"高程", 1, 0, -5, 5, -10, 10, 1, 0, 100},
    {"平面位置", 1, 0, -5, 5, -10, 10, 1, 0, 100},
    {"水平/超高", 1, 0, -1, 1, -2, 2, 1, 0, 100},
    Plain("轨距", 1, 0, 1, 0, 100),
    Plain(kPointName, 1, 0, 1, 1, 100),
    Plain("高低[短波,5m]", 1, 0, 1, 1, 100),
    Plain(kPointName, 1, 0, 1, 1, 100),
    Plain("高低[长波,150m]", 1, 0, 1, 1, 100),
    Plain(kPointName, 1, 0, 1, 1, 100),
    Plain("轨向[短波,5m]", 1, 0, 1, 1, 100),
    Plain(kPointName, 1, 0, 1, 1, 100),
    Plain("轨向[长波,150m]", 1, 0, 1, 1, 100),
    Plain("导向轨", 0, 1, 0, 0, 40),
    Plain("左轨高程", 1, 1, 1, 0, 40),
    Plain("右轨高程", 1, 1, 1, 0, 40),
    Plain("左轨平面", 1, 1, 0, 0, 40),
    Plain("右轨平面", 1, 1, 0, 0, 40),
    Limits("高程", 10, 10, 1, 40),
    Limits("高程邻点递变", 0.6, 0.6, 1, 40),
    {"高程区间极差", 1, 0, -1.5, 1.5, -2, 2, 1, 0, 40},
    {"高低[短波,5m]", 1, 0, -1.5, 1.5, -2, 2, 1, 0, 40},
    Limits("高低[长波,150m]", 10, 10, 1, 40),
    Limits("平面位置", 10, 10, 0, 40),
    Limits("平面位置邻点递", 0.6, 0.6, 0, 40),
    {"平面位置区间极差", 1, 0, -1.5, 1.5, -2, 2, 0, 0, 40},
    {"轨向[短波,5m]", 1, 0, -1.5, 1.5, -2, 2, 0, 0, 40},
    Limits("轨向[长波,150m]", 10, 10, 0, 40),
    {"水平/超高", 1, 0, -1, 1, -2, 2, 1, 0, 40},
    Limits("水平/超高邻点递变", 0.6, 0.6, 0, 40),
    {"水平/超高区间极差", 1, 0, -1.5, 1.5, -2, 2, 0, 0, 40},
    {"轨距", 1, 0, -1, 1, -2, 2, 0, 0, 40},
    Limits("轨距邻点递变", 0.6, 0.6, 0, 40),
    {"轨距区间极差", 1, 0, -1.5, 1.5, -2, 2, 0, 0, 40},
    Plain("注解", 0, 1, 0, 0, 50),
    Plain("ID号", 0, 1, 0, 0, 50),
    Plain("设计超高", 1, 0, 1, 1, 100),
    Plain("实测超高", 1, 0, 1, 1, 100),
    Plain("设计轨距", 1, 0, 1, 1, 100),
    Plain("实测轨距", 1, 0, 1, 1, 100),
    Plain("设计5m高低", 1, 0, 1, 1, 100),
    Plain("实测5m高低", 1, 0, 1, 1, 100),
    Plain("设计150m高低", 1, 0, 1, 1, 100),
    Plain("实测150m高低", 1, 0, 1, 1, 100),
    Plain("设计5m轨向", 1, 0, 1, 1, 100),
    Plain("实测5m轨向", 1, 0, 1, 1, 100),
    Plain("设计150m轨向", 1, 0, 1, 1, 100),
    Plain("实测150m轨向", 1, 0, 1, 1, 100),
    Plain("轨距变化率", 1, 0, 0, 1, 60),
    Plain("三角坑", 1, 0, 1, 1, 60),
}};

QString DefinitionText(const ColumnDef& c)
{
    auto real = [](double v) { return FormatFixed(v, 8); };
    return QStringLiteral("Name=<%1>DecimalPlaces=<%2>Limited=<%3>LimitIMin=<%4>LimitIMax=<%5>LimitIIMin=<%6>"
                          "LimitIIMax=<%7>Displayed=<%8>Export=<%9>ColumnWidth=<%10>")
        .arg(QString::fromUtf8(c.Name))
        .arg(c.DecimalPlaces)
        .arg(c.Limited)
        .arg(real(c.LimitIMin), real(c.LimitIMax), real(c.LimitIIMin), real(c.LimitIIMax))
        .arg(c.Displayed)
        .arg(c.Export)
        .arg(c.Width);
}

const char* const kDefaultProperty1 =
    "HotKey1=<16573>HotKey2=<16571>HotKey3=<32957>HotKey4=<32955>Step=<1.00000000>PTitle=<平面参数偏差>"
    "HTitle=<高程参数偏差>S=<0.50000000>POv1=<5.00000000>POv2=<0.00000000>POv3=<5.00000000>";
const char* const kDefaultProperty2 =
    "PBv1=<1.00000000>PBv2=<1.00000000>PBv3=<1.00000000>HOv1=<-5.00000000>HOv2=<0.00000000>HOv3=<-5.00000000>"
    "HBv1=<1.00000000>HBv2=<1.00000000>HBv3=<1.00000000>AutoSave=<1>";
const char* const kDefaultProperty3 = "AutoSaveTime=<10>Mode=<1>DrawMode=<1>NumberMode=<0>NumberCol=<36>"
                                      "NumberLimit=<0.10000000>AutoNumber=<1>SetName=<缺省配置>Id=<2>";

QString PanelKey(const char* prefix, int panel)
{
    if (panel < 1 || panel > 3)
        throw EArgumentOutOfRange(QStringLiteral("刻度面板序号越界（%1）").arg(panel));
    return QString::fromLatin1(prefix) + QString::number(panel) + QLatin1Char('=');
}

} // namespace

QKeySequence ShortCutToKeySequence(int code)
{
    if (code <= 0)
        return QKeySequence();
    const int vk = code & 0xFF;
    int mods = 0;
    if (code & kShift)
        mods |= Qt::ShiftModifier;
    if (code & kCtrl)
        mods |= Qt::ControlModifier;
    if (code & kAlt)
        mods |= Qt::AltModifier;
    int key = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk;
    else if (vk >= 96 && vk <= 105) { // keypad digits
        key = Qt::Key_0 + (vk - 96);
        mods |= Qt::KeypadModifier;
    } else {
        for (const auto& [code2, qtKey] : kVirtualKeys)
            if (code2 == vk) {
                key = qtKey;
                break;
            }
        if (IsKeypadCode(vk))
            mods |= Qt::KeypadModifier;
    }
    if (key == 0)
        return QKeySequence();
    return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(mods), Qt::Key(key)));
}

int KeySequenceToShortCut(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return 0;
    const QKeyCombination c = sequence[0];
    const int key = int(c.key());
    const Qt::KeyboardModifiers mods = c.keyboardModifiers();
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    int vk = 0;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z))
        vk = key;
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        vk = keypad ? 96 + (key - Qt::Key_0) : key;
    else {
        for (const auto& [code, qtKey] : kVirtualKeys)
            if (qtKey == key && IsKeypadCode(code) == keypad) {
                vk = code;
                break;
            }
    }
    if (vk == 0)
        return 0;
    if (mods.testFlag(Qt::ShiftModifier))
        vk += kShift;
    if (mods.testFlag(Qt::ControlModifier))
        vk += kCtrl;
    if (mods.testFlag(Qt::AltModifier))
        vk += kAlt;
    return vk;
}

TVeldmarSet::TVeldmarSet(const TMyLine* line) : TMyOLines(line)
{
    SetHotKey_Left_Decrease(68);
    SetHotKey_Left_Add(65);
    SetHotKey_Right_Decrease(69);
    SetHotKey_Right_Add(81);
    SetStep(0.5);
    SetPTitle(QStringLiteral("平面参数偏差"));
    SetHTitle(QStringLiteral("高程参数偏差"));
    SetS(0.5);
    for (int i = 1; i <= 3; ++i)
        SetPOv(i, 0);
    for (int i = 1; i <= 3; ++i)
        SetPBv(i, 1);
    for (int i = 1; i <= 3; ++i)
        SetHOv(i, 0);
    for (int i = 1; i <= 3; ++i)
        SetHBv(i, 1);
    SetAutoSave(true);
    SetAutoSaveTime(10);
    SetMode(1);
    SetDrawMode(1);
}

int TVeldmarSet::IntOf(const char* key) const { return GetLine(0)->GetLineInteger(QString::fromLatin1(key)); }
double TVeldmarSet::RealOf(const char* key) const { return GetLine(0)->GetLineDouble(QString::fromLatin1(key)); }
void TVeldmarSet::SetInt(const char* key, int v) { PropertyLine()->SetLineValue(QString::fromLatin1(key), v); }
void TVeldmarSet::SetReal(const char* key, double v) { PropertyLine()->SetLineValue(QString::fromLatin1(key), v, 15); }

QString TVeldmarSet::SetName() const { return GetLine(0)->GetLineString(QStringLiteral("SetName=")); }
void TVeldmarSet::SetSetName(const QString& v) { PropertyLine()->SetLineValue(QStringLiteral("SetName="), v); }
QString TVeldmarSet::PTitle() const { return GetLine(0)->GetLineString(QStringLiteral("PTitle=")); }
QString TVeldmarSet::HTitle() const { return GetLine(0)->GetLineString(QStringLiteral("HTitle=")); }
void TVeldmarSet::SetPTitle(const QString& v) { PropertyLine()->SetLineValue(QStringLiteral("PTitle="), v); }
void TVeldmarSet::SetHTitle(const QString& v) { PropertyLine()->SetLineValue(QStringLiteral("HTitle="), v); }

double TVeldmarSet::POv(int panel) const { return GetLine(0)->GetLineDouble(PanelKey("POv", panel)); }
double TVeldmarSet::PBv(int panel) const { return GetLine(0)->GetLineDouble(PanelKey("PBv", panel)); }
double TVeldmarSet::HOv(int panel) const { return GetLine(0)->GetLineDouble(PanelKey("HOv", panel)); }
double TVeldmarSet::HBv(int panel) const { return GetLine(0)->GetLineDouble(PanelKey("HBv", panel)); }
void TVeldmarSet::SetPOv(int panel, double v) { PropertyLine()->SetLineValue(PanelKey("POv", panel), v, 15); }
void TVeldmarSet::SetHOv(int panel, double v) { PropertyLine()->SetLineValue(PanelKey("HOv", panel), v, 15); }
void TVeldmarSet::SetPBv(int panel, double v) { SetScaleStep("PBv", panel, v); }
void TVeldmarSet::SetHBv(int panel, double v) { SetScaleStep("HBv", panel, v); }

// A scale step divides every value of its panel: 0 would put every point of
// the diagram at infinity.
void TVeldmarSet::SetScaleStep(const char* prefix, int panel, double v)
{
    const QString key = PanelKey(prefix, panel);
    if (v == 0)
        throw TarvolaError(QStringLiteral("刻度“%1”的每格数值不能为0").arg(key.chopped(1)));
    PropertyLine()->SetLineValue(key, v, 15);
}

bool TVeldmarSet::AutoSave() const { return IntOf("AutoSave=") != 0; }
void TVeldmarSet::SetAutoSave(bool v) { SetInt("AutoSave=", v ? 1 : 0); }

const TMyLine* TVeldmarSet::Column(int col) const { return GetLine(col + 1); }

void TVeldmarSet::GetDefaultSet()
{
    Clear();
    SetSetName(QStringLiteral("缺省配置"));
    TMyLine property(QString::fromUtf8(kDefaultProperty1) + QString::fromUtf8(kDefaultProperty2) +
                     QString::fromUtf8(kDefaultProperty3));
    SetPropertyLine(property);
    for (const ColumnDef& c : kDefaultColumns)
        Add(TMyLine(DefinitionText(c)));
}

void TVeldmarSet::GetFormOlines(const TMyOLines& value)
{
    // Read every setting first, so a list that lacks one leaves the set as it was.
    TVeldmarSet copy;
    copy.Assign(&value);
    const TVeldmarSet& c = copy;
    const int hk[4] = {c.HotKey_Left_Decrease(), c.HotKey_Left_Add(), c.HotKey_Right_Decrease(), c.HotKey_Right_Add()};
    const double step = c.Step();
    const QString pTitle = c.PTitle(), hTitle = c.HTitle();
    const double s = c.S();
    double po[3], pb[3], ho[3], hb[3];
    for (int i = 0; i < 3; ++i) {
        po[i] = c.POv(i + 1);
        pb[i] = c.PBv(i + 1);
        ho[i] = c.HOv(i + 1);
        hb[i] = c.HBv(i + 1);
    }
    const bool autoSave = c.AutoSave();
    const int autoSaveTime = c.AutoSaveTime(), mode = c.Mode(), drawMode = c.DrawMode();
    copy.SetHotKey_Left_Decrease(hk[0]);
    copy.SetHotKey_Left_Add(hk[1]);
    copy.SetHotKey_Right_Decrease(hk[2]);
    copy.SetHotKey_Right_Add(hk[3]);
    copy.SetStep(step);
    copy.SetPTitle(pTitle);
    copy.SetHTitle(hTitle);
    copy.SetS(s);
    for (int i = 0; i < 3; ++i)
        copy.SetPOv(i + 1, po[i]);
    for (int i = 0; i < 3; ++i)
        copy.SetPBv(i + 1, pb[i]);
    for (int i = 0; i < 3; ++i)
        copy.SetHOv(i + 1, ho[i]);
    for (int i = 0; i < 3; ++i)
        copy.SetHBv(i + 1, hb[i]);
    copy.SetAutoSave(autoSave);
    copy.SetAutoSaveTime(autoSaveTime);
    copy.SetMode(mode);
    copy.SetDrawMode(drawMode);
    Assign(&copy);
}

TVeldmarSets::TVeldmarSets(const TMyOLines* olines) : TMyOLinesSet()
{
    // The base constructor made element 0 of the plain list class.
    Clear();
    PropertyOLines()->SetlsDeleted(true);
    if (olines)
        Add(*olines);
    SetLineGroupUseType(kVeldmarSetsKind);
    SetId(0);
}

std::unique_ptr<TMyOLines> TVeldmarSets::NewOLines() const { return std::make_unique<TVeldmarSet>(); }

int TVeldmarSets::Id() const { return GetOLines(0)->GetLine(0)->GetLineInteger(QStringLiteral("Id=")); }
void TVeldmarSets::SetId(int v) { PropertyOLines()->PropertyLine()->SetLineValue(QStringLiteral("Id="), v); }

TVeldmarSet* TVeldmarSets::Set(int index) { return dynamic_cast<TVeldmarSet*>(GetOLines(index)); }
TVeldmarSet* TVeldmarSets::GetCurrentVeldmarSet() { return Set(Id()); }
