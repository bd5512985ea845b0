#pragma once
// The AutoCAD 3D hand-over: solids made of cross-sections placed in space,
// either one section swept between two points or two sections lofted
// between them, and view settings. There is no AutoCAD to send them to on
// this platform: Execute writes the XML hand-over document (the add-in's
// input), an AutoCAD script that runs the add-in's command "Tarvola_Exceute"
// on it, and a DXF file with the solids as 3D faces, side by side in an
// export folder; it checks AutoCAD's release and the add-in's registration
// in the registry stand-in (cad/AcadRegistry) first.
#include "records/PubTypes.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <utility>

class IExportACAD3D
{
public:
    static inline const QUuid IID{"{A49FBBF8-0E6C-4E7A-A412-BEBE56F51E7E}"};
    virtual ~IExportACAD3D() = default;

    virtual bool GetRealTimeUpdate() const = 0;
    virtual void SetRealTimeUpdate(bool value) = 0;
    // Section swept from startPoint to endPoint; the section's x runs across
    // the direction (to its right), its y upwards.
    // Element type 1.
    virtual void AppendSingleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                            const TOLines& section, int projectionPlane, double yAngle,
                                            const QString& eleName, bool secIsFrontToBack) = 0;
    // Type 1 from (0, 0, h1) to (0, 0, h2), projection plane 1, angle 0.
    virtual void AppendSingleSectionElement(const TOLines& section, double h1, double h2, const QString& eleName,
                                            bool secIsFrontToBack) = 0;
    // Type 2: leftSection at startPoint lofted to rightSection at endPoint.
    virtual void AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                            const TOLines& leftSection, const TOLines& rightSection,
                                            int projectionPlane, double yAngle, const QString& eleName,
                                            bool secIsFrontToBack) = 0;
    // Type 3: the same without projection plane and angle.
    virtual void AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                            const TOLines& leftSection, const TOLines& rightSection,
                                            const QString& eleName, bool secIsFrontToBack) = 0;
    // Type 2 from (0, 0, h1) to (0, 0, h2), projection plane 1, angle 0.
    virtual void AppendDoubleSectionElement(const TOLines& leftSection, const TOLines& rightSection, double h1,
                                            double h2, const QString& eleName, bool secIsFrontToBack) = 0;
    virtual void AppendSetView(const QString& actionName, const QString& aName) = 0;
    virtual void AppendSetView(double dirX, double dirY, double dirZ, const QString& aName) = 0;
    // Writes the files, checks AutoCAD's release and the add-in (warnings
    // and the question to install the add-in go through CalcWarning and
    // CalcQuestion) and empties the document whatever happens; true when
    // the files are written and AutoCAD can run them, or when no AutoCAD is
    // installed (the files are then the export: the user is told their paths,
    // and once a run that there is no AutoCAD to hand them to). LastError
    // holds why not.
    virtual bool Execute(const QString& aFileName) = 0;
};

class TExportACAD3D : public IExportACAD3D
{
public:
    struct TElement
    {
        QString Name;
        int ElementType = 1; // 1 swept, 2 lofted in a projection plane, 3 lofted
        bool SecIsFrontToBack = true;
        int ProjectionPlane = 0;
        double YAngle = 0;
        TUserDefPoint3D StartPoint, EndPoint;
        TOLines LeftSection, RightSection; // RightSection empty for a swept element
    };
    struct TView
    {
        QString Name, Action;
        bool HasDirection = false;
        double X = 0, Y = 0, Z = 0;
    };

    // Files go into folder (the user's documents folder, "Tarvola导出", when empty).
    explicit TExportACAD3D(QString folder = {});

    bool GetRealTimeUpdate() const override { return m_realTime; }
    void SetRealTimeUpdate(bool value) override { m_realTime = value; }
    void AppendSingleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                    const TOLines& section, int projectionPlane, double yAngle, const QString& eleName,
                                    bool secIsFrontToBack) override;
    void AppendSingleSectionElement(const TOLines& section, double h1, double h2, const QString& eleName,
                                    bool secIsFrontToBack) override;
    void AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                    const TOLines& leftSection, const TOLines& rightSection, int projectionPlane,
                                    double yAngle, const QString& eleName, bool secIsFrontToBack) override;
    void AppendDoubleSectionElement(const TUserDefPoint3D& startPoint, const TUserDefPoint3D& endPoint,
                                    const TOLines& leftSection, const TOLines& rightSection, const QString& eleName,
                                    bool secIsFrontToBack) override;
    void AppendDoubleSectionElement(const TOLines& leftSection, const TOLines& rightSection, double h1, double h2,
                                    const QString& eleName, bool secIsFrontToBack) override;
    void AppendSetView(const QString& actionName, const QString& aName) override;
    void AppendSetView(double dirX, double dirY, double dirZ, const QString& aName) override;
    // An empty name makes one from the time ("三维导出_yyyyMMdd_HHmmss"); a
    // name with a folder part is used as it stands.
    bool Execute(const QString& aFileName) override;

    const QList<TElement>& Elements() const { return m_elements; }
    const QList<TView>& Views() const { return m_views; }
    // Files of the last Execute.
    QString XmlFileName() const { return m_base + QStringLiteral(".xml"); }
    QString DxfFileName() const { return m_base + QStringLiteral(".dxf"); }
    QString ScriptFileName() const { return m_base + QStringLiteral(".scr"); }
    int FaceCount() const { return m_faceCount; }
    QString LastError() const { return m_error; }

    // The folder of exported files when none is given.
    static QString DefaultFolder();
    // A section's outlines as closed point rings: straights by their ends,
    // arcs by chords of at most 5 degrees.
    static QList<QList<TUserDefPoint>> SectionRings(const TOLines& section);
    // The hand-over document as it stands (what Execute writes): with its
    // declaration line and one blank per level, or (bare) without the
    // declaration and two blanks per level.
    QString DocumentText(bool bare = false) const;
    // Saves the document to fileName (relative to the current folder) without
    // AutoCAD, empties it and returns true; xml (when given) receives the
    // bare text first. False with LastError when the file cannot be written.
    bool SaveDocument(const QString& fileName, QString* xml);

    // The release and add-in check on the registry stand-in. Fails with
    // LastError set when AutoCAD's keys are missing or its release is below
    // R19; when the add-in is not registered it asks whether to install it
    // and on Yes starts the installer without waiting.
    bool CheckAutoZeltmarsIsUsed();
    // Starts the add-in installer; the default starts "Zeltmar" from the
    // program's folder. Returns the previous starter; empty restores it.
    using TInstallerStarter = std::function<bool()>;
    static TInstallerStarter SetInstallerStarter(TInstallerStarter starter);

private:
    QString m_folder;
    QString m_base;
    QString m_error;
    bool m_realTime = true; // the root's UpdateScreen
    int m_faceCount = 0;
    QList<TElement> m_elements;
    QList<TView> m_views;
    // The root's children in the order appended: element (false) or view
    // (true) and its index.
    QList<std::pair<bool, qsizetype>> m_order;
};

// Runs the export: the exporter's warnings go to the caller's warnings; a
// failure it did not tell (a file that could not be written) is thrown
// with its reason.
void ExecuteExportACAD3D(IExportACAD3D& exporter, const QString& fileName);
