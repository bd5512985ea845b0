#pragma once
// "梁体模板": the editor of a railway beam-body template (kind 7656): its
// name, beam type, cross section, girder profile (the girder-profile frame)
// and bearing layout. Opened by the object dispatcher for templates that
// are not placed copies; on OK the dispatcher stores Olines.
#include "templates/BaseForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBeamZDM;
class TBeamZDMFram;

class TTLLTMBFrm : public TBaseForm
{
public:
    explicit TTLLTMBFrm(QWidget* parent = nullptr);
    ~TTLLTMBFrm() override;

    TOLines SecOlines;

    QLineEdit* Edit1 = nullptr;     // 模板名称
    QComboBox* ComboBox1 = nullptr; // 连续梁 / 简支梁
    QLabel* Image1 = nullptr;
    QPushButton* Button4 = nullptr; // 框选截面替换(&T)
    TBeamZDMFram* BeamZDMFram1 = nullptr;
    QLabel* Image2 = nullptr;
    QTableWidget* AdvStringGrid1 = nullptr; // bearing layout A to D
    TBeamZDM& BeamZDM() const { return *m_beamZDM; }

    void FormInitialize() override;
    bool FormSave() override;
    void UpdataBMp();
    // Replaces the section by the one framed with the profile on the page.
    bool Button4Click();
    bool BeamZDMFram1Button2Click();
    bool BeamZDMFram1Button5Click();
    bool BeamZDMFram1Button8Click();

private:
    // Gives the section to the calculator, asking for the equal section when
    // it cannot be split; false when the answer is No.
    bool GiveSection(const TOLines& section);
    std::unique_ptr<TBeamZDM> m_beamZDM;
    TLine m_openedFirst;
};

void InstallTLLTMBEditor();
void UninstallTLLTMBEditor();
