#pragma once
// Configuration sets of the rail tool. A set's property line holds its
// settings (hot keys, step, diagram titles and scales, auto-save, modes);
// lines 1..53 define grid columns 0..52 ("Name=", "DecimalPlaces=",
// "Limited=", "LimitIMin=".."LimitIIMax=", "Displayed=", "Export=",
// "ColumnWidth="; the three flags mean yes when 0). The list of sets keeps
// the current set's index under "Id=" in the property line of element 0,
// which is itself a set.
#include "persist/MyLines.h"

#include <QKeySequence>
#include <QString>

// Stored shortcut codes (virtual key + 8192 Shift, 16384 Ctrl, 32768 Alt)
// and the key sequences the window binds; an unknown code gives an empty
// sequence, a sequence without a code 0.
QKeySequence ShortCutToKeySequence(int code);
int KeySequenceToShortCut(const QKeySequence& sequence);

class TVeldmarSet : public TMyOLines
{
public:
    // Property line (and a copy of line as line 1), then the plain settings.
    explicit TVeldmarSet(const TMyLine* line = nullptr);

    // The set "缺省配置" with its 53 column definitions.
    void GetDefaultSet();
    // Copies value in and writes every setting back through its setter, so a
    // list lacking a setting (or holding a refused one) raises.
    void GetFormOlines(const TMyOLines& value);

    QString SetName() const;
    void SetSetName(const QString& v);
    int HotKey_Left_Decrease() const { return IntOf("HotKey1="); }
    int HotKey_Left_Add() const { return IntOf("HotKey2="); }
    int HotKey_Right_Decrease() const { return IntOf("HotKey3="); }
    int HotKey_Right_Add() const { return IntOf("HotKey4="); }
    void SetHotKey_Left_Decrease(int v) { SetInt("HotKey1=", v); }
    void SetHotKey_Left_Add(int v) { SetInt("HotKey2=", v); }
    void SetHotKey_Right_Decrease(int v) { SetInt("HotKey3=", v); }
    void SetHotKey_Right_Add(int v) { SetInt("HotKey4=", v); }
    double Step() const { return RealOf("Step="); }
    void SetStep(double v) { SetReal("Step=", v); }
    QString PTitle() const;
    QString HTitle() const;
    void SetPTitle(const QString& v);
    void SetHTitle(const QString& v);
    double S() const { return RealOf("S="); }
    void SetS(double v) { SetReal("S=", v); }
    // Diagram scales: centre values O and steps B of panels 1..3 of the
    // plane (P) and elevation (H) diagram. A step of 0 is refused.
    double POv(int panel) const;
    double PBv(int panel) const;
    double HOv(int panel) const;
    double HBv(int panel) const;
    void SetPOv(int panel, double v);
    void SetPBv(int panel, double v);
    void SetHOv(int panel, double v);
    void SetHBv(int panel, double v);
    bool AutoSave() const;
    void SetAutoSave(bool v);
    int AutoSaveTime() const { return IntOf("AutoSaveTime="); }
    void SetAutoSaveTime(int v) { SetInt("AutoSaveTime=", v); }
    int Mode() const { return IntOf("Mode="); }
    void SetMode(int v) { SetInt("Mode=", v); }
    int DrawMode() const { return IntOf("DrawMode="); }
    void SetDrawMode(int v) { SetInt("DrawMode=", v); }

    // Definition line of grid column col (line col + 1).
    const TMyLine* Column(int col) const;

private:
    int IntOf(const char* key) const;
    double RealOf(const char* key) const;
    void SetInt(const char* key, int v);
    void SetReal(const char* key, double v);
    void SetScaleStep(const char* prefix, int panel, double v);
};

// The object kind of the lines of the set list in the configuration file.
class TVeldmarSets : public TMyOLinesSet
{
public:
    explicit TVeldmarSets(const TMyOLines* olines = nullptr);

    int Id() const;
    void SetId(int v);
    // Element Id (0 the property set), the list's own object.
    TVeldmarSet* GetCurrentVeldmarSet();
    TVeldmarSet* Set(int index);

protected:
    std::unique_ptr<TMyOLines> NewOLines() const override;
};
