#pragma once
// The feature-member form (kind 8002): the members on one drawing control,
// picked one or several at a time, and the section of a single picked member
// on a second control.
#include "forms/ActionPickSelect.h"
#include "forms/JwDraw.h"
#include "jwdraw/JwDrawObjects.h"
#include "services/KestrinInf.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QDialog>
#include <QPushButton>

// Members draw as lines; a selected one again in blue with its marks.
class TEleObjectType : public TJwBaseObjectType
{
public:
    void Draw(const TJwDrawObject& item, TJwCanvas* theCan, bool select, bool& handle) override;
};

class TfrmEleBarEdit : public QDialog, public ITarvolaFormInit, public ITarvolaFormSave
{
public:
    explicit TfrmEleBarEdit(QWidget* parent = nullptr);
    ~TfrmEleBarEdit() override;

    // Raises "未找到服务<path>" without the line format service.
    void InitOlines(const TOLines& olines) override;
    // The form changes nothing: the object stays as it was.
    TOLines GetSaveOlines() override { return m_given; }

    void ClearSelection();
    void SetMultiSelect(bool on);
    // After each change of the selection: the section of a single member.
    void SelectionChanged();

    TOLines FOLines;
    QList<uint32_t> FSelectHandle;
    TLine FActiveLine;
    bool FIsSingleLine = false;
    std::shared_ptr<ILineFormat> FLineFmt;
    std::shared_ptr<TActionPickSelect> FActMulitSelect;

    TJwDraw* MemberDraw;
    TJwDraw* SectionDraw;
    QPushButton* btnClear;
    QPushButton* btnMulti;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TOLines m_given;
};
