#pragma once
// "主梁纵断面": the editor of a girder profile object (kind 156) with its
// follow-up tasks: line loads on the girder, the AutoCAD 3D model, girder
// segments (kind 95, end sections as line-format text) on a new page, and
// the placed beam body for Revit. Opened by the object dispatcher; on OK
// the dispatcher stores Olines.
#include "templates/BaseForm.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TBeamZDM;
class TBeamZDMFram;

class TBridgeZdmFm : public TBaseForm
{
public:
    explicit TBridgeZdmFm(QWidget* parent = nullptr);
    ~TBridgeZdmFm() override;

    TBeamZDMFram* BeamZDMFram1 = nullptr;
    QLineEdit* Edit1 = nullptr;     // 线荷载高度(m)
    QPushButton* Button4 = nullptr; // 创建主梁线荷载(&L)
    QPushButton* Button5 = nullptr; // AutoCAD三维模型(&A)
    QPushButton* Button6 = nullptr; // 创建主梁节段
    QPushButton* Button7 = nullptr; // Revit
    TBeamZDM& BeamZDM() const { return *m_beamZDM; }
    // The placed beam body of the last Revit button.
    TOLines RevitBeamBody;

    // Throws the opening's messages (the dispatcher shows them and frees the form).
    void FormInitialize() override;
    bool FormSave() override;
    bool BeamZDMFram1Button2Click();
    bool BeamZDMFram1Button5Click();
    bool BeamZDMFram1Button8Click();
    bool Button4Click();
    bool Button5Click();
    bool Button6Click();
    bool Button7Click();

private:
    std::unique_ptr<TBeamZDM> m_beamZDM;
};

void InstallBridgeZdmEditor();
void UninstallBridgeZdmEditor();
