#pragma once
// The AutoCAD mirror: while the mirror mode is on, the canvas renderers also
// add every selected line, arc, circle, arrow head and text they draw to the
// mirror document. The document is an interface; here it is implemented by a
// writer that collects the entities into a DXF file and the settings into an
// AutoCAD script, and by recording doubles in the tests.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// One document that receives mirrored entities. Angles in radians,
// counter-clockwise; colours as AutoCAD colour indexes.
class ICadMirrorDocument
{
public:
    virtual ~ICadMirrorDocument() = default;
    // A document (system) variable such as "cecolor".
    virtual void SetVariable(const QString& name, const QVariant& value) = 0;
    virtual void AddLine(const TUserDefPoint& p1, const TUserDefPoint& p2, int aci) = 0;
    virtual void AddCircle(const TUserDefPoint& centre, double radius, int aci) = 0;
    virtual void AddArc(const TUserDefPoint& centre, double radius, double startAngle, double endAngle, int aci) = 0;
    virtual void AddText(const QString& text, const TUserDefPoint& p, double height, double rotation, int aci) = 0;
    virtual void AddSolid(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                          const TUserDefPoint& p4, int aci) = 0;
    // A dimension style copied from another one (the last style when that is missing).
    virtual void AddDimStyle(const QString& name, const QString& copyFrom) = 0;
    // An aligned dimension measuring p1-p2 with its line through p3, and its
    // properties ("ArrowheadSize", "textHeight", ...).
    virtual void AddDimAligned(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                               const QVariantMap& properties) = 0;
};

// Colour index of the entity when the caller sets none (by layer).
inline constexpr int kAciByLayer = 256;

// The document that receives the entities while the mirror mode is on
// (null when none is connected).
ICadMirrorDocument*& CadMirrorDocument();

// True while the mirror mode is on and a document is connected.
bool IsCadMirrorOn();

// Switches the mirror mode on for one drawing pass with the given document
// and off again however the pass ends, so the mode never stays on for later
// repaints.
class TCadMirrorPass
{
public:
    explicit TCadMirrorPass(ICadMirrorDocument* doc);
    ~TCadMirrorPass();
    TCadMirrorPass(const TCadMirrorPass&) = delete;
    TCadMirrorPass& operator=(const TCadMirrorPass&) = delete;

private:
    ICadMirrorDocument* m_savedDoc;
    bool m_savedMode;
};

// Index of the AutoCAD colour palette entry nearest to a Windows colour value
// in squared RGB distance; the first entry wins ties.
int GetAciColorIndex(TColor color);
// RGB of palette entry 0..255 as a Windows colour value.
TColor AciPaletteColor(int index);

// Adds a selected line (straight, arc or circle) to the mirror document; does
// nothing for an unselected line or without a mirror.
void ExportLineToCad(const TLine& line);
// Adds a text (trailing blanks removed) at 0.75 of the height.
void AddTextToCad(const QString& text, const TUserDefPoint& p, TColor color, double rotation, double height);
// Adds a selected dimension object (kind 8) as an aligned dimension in the
// style "尺寸100" copied from "ISO-25".
void ExportDimensionToCad(const TOLines& dimension);
// Adds the filled triangle of an outline object: start of line 1, start and
// end of line 2, the first point repeated.
void AddArrowSolidToCad(const TOLines& outline);

// The mirror document of this platform: entities go into a DXF file, the
// variables and the closing zoom into an AutoCAD script beside it.
class TDxfCadMirror : public ICadMirrorDocument
{
public:
    // Files <folder>/<baseName>.dxf and <folder>/<baseName>.scr.
    TDxfCadMirror(QString folder, QString baseName);

    void SetVariable(const QString& name, const QVariant& value) override;
    void AddLine(const TUserDefPoint& p1, const TUserDefPoint& p2, int aci) override;
    void AddCircle(const TUserDefPoint& centre, double radius, int aci) override;
    void AddArc(const TUserDefPoint& centre, double radius, double startAngle, double endAngle, int aci) override;
    void AddText(const QString& text, const TUserDefPoint& p, double height, double rotation, int aci) override;
    void AddSolid(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3, const TUserDefPoint& p4,
                  int aci) override;
    // Dimensions go to the script: style, settings, then the DIMALIGNED command.
    void AddDimStyle(const QString& name, const QString& copyFrom) override;
    void AddDimAligned(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                       const QVariantMap& properties) override;

    int EntityCount() const { return m_entityCount; }
    QString DxfFileName() const;
    QString ScriptFileName() const;
    // Writes both files whole (never a half-written file); raises TarvolaError
    // with a Chinese message when a file cannot be written.
    void Finish();

private:
    void group(int code, const QString& value);
    void group(int code, double value);
    void entity(const char* type, int aci);

    QString m_folder;
    QString m_baseName;
    QString m_entities;
    QStringList m_script;
    int m_entityCount = 0;
};
